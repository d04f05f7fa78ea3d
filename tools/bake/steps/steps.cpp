/*
 * Runs every planning step on one shared plan and returns it.
 */
#include "bake/steps/steps.h"

Plan PlanEverything(const Path& project) {
  Plan plan(project);
  PlanMusic(plan);
  PlanSounds(plan);

  PlanAtlases(plan);
  PlanFonts(plan);
  PlanStrings(plan);
  PlanDocuments(plan);
  return plan;
}
