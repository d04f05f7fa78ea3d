#pragma once

#include "bake/core/plan.h"

// Each step adds the jobs for one kind of content.

void PlanAtlases(Plan& plan);

void PlanMusic(Plan& plan);
void PlanSounds(Plan& plan);

void PlanDocuments(Plan& plan);

void PlanFonts(Plan& plan);
void PlanStrings(Plan& plan);

// Every step, the slow ones first so that they overlap with the rest.
Plan PlanEverything(const Path& project);
