#pragma once

class Collider;
class PlayerController;

// The hero, if that collider is where the hero can be hit; otherwise null.
PlayerController* PlayerBehind(const Collider& touched);
