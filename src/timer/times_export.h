// The user's times as files to keep or to read elsewhere.
//
// Text, one solve a line, oldest first, for a person to read:
//   "1.    12.34       D2 L' F ...  2026-05-01 14:03:07"
//   "2.    14.02  +2   ..."
//   "3.  1:13.50  DNF  ..."
// the solve's number, the time measured, the penalty (+2, DNF or nothing),
// the scramble and the local date and time the solve ended.
//
// CSV (RFC 4180: a header line, CRLF line ends, fields quoted where they
// need it), for a spreadsheet:
//   No.,Time,Penalty,Result,Scramble,Date
//   1,12.34,,12.34,D2 L' F ...,2026-05-01T14:03:07+02:00
// Time is the time measured and Result the time that counts (with a +2, or
// DNF), both in the form the text shows; Date is ISO 8601 with the offset
// from UTC.
//
// Dates are shown in the place's time zone: `offsetAt` gives its offset from
// UTC, in minutes, at a moment (so a solve made in summer time shows summer
// time).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "timer/solve_times.h"

namespace timer {

// Minutes east of UTC at a moment given in ms since 1970-01-01 UTC.
using UtcOffset = std::function<int(int64_t msSinceEpoch)>;

std::string ExportText(const std::vector<Solve>& solves, const UtcOffset& offsetAt);
std::string ExportCsv(const std::vector<Solve>& solves, const UtcOffset& offsetAt);

// "2026-05-01 14:03:07", or with `iso` "2026-05-01T14:03:07+02:00", for ms
// since 1970-01-01 UTC shown at the offset.
std::string FormatDate(int64_t msSinceEpoch, int utcOffsetMinutes, bool iso);

}  // namespace timer
