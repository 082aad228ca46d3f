// The user's clock and regional settings.
#pragma once

#include <string>

#include "toolkit/LocalTime.h"
#include "toolkit/TimeFormat.h"

LocalTime Now();
TimeFormat RegionalTimeFormat();
std::wstring RegionalDecimalSeparator();
