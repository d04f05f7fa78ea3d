/*
 * Fills in a machine's node and animator, looking the animator up once, at construction.
 */
#include "framework/core/general_fsm.h"

#include "engine/animation/animator.h"

FSMHost::FSMHost(Node& v) : pointGameobject(&v), pointAnimator(v.Get<Animator>()) {}
