// The survey as Markdown: a table of the rows, then each balance target against what was measured.
#pragma once

#include <ostream>
#include <vector>

#include "balance/survey.h"

void PrintReport(std::ostream& out, const std::vector<Row>& rows);
