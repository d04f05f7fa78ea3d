#include "bake/steps/steps.h"

Plan PlanEverything(const Path& project) {
  Plan plan(project);

  PlanDocuments(plan);
  return plan;
}
