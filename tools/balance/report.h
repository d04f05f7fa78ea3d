// The survey as Markdown: a table of the rows and one of the weapons, then each balance target against what
// was measured.
#pragma once

#include <ostream>
#include <vector>

#include "balance/survey.h"

void PrintReport(std::ostream& out, const Survey& survey);
