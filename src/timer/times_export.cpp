/*
 * Turns a list of solves into the contents of a file, either aligned columns for reading or CSV
 * for other programs. Both exporters walk the solves in the order given, number them from 1 and
 * return one string; writing it out is left to the caller. Dates go through FormatDate, with the
 * offset looked up for each solve's own date, so solves on either side of a clock change can
 * differ.
 */
#include "timer/times_export.h"

#include <algorithm>
#include <cstdlib>

namespace timer {

namespace {

std::string Padded(int64_t v, int width) {
  std::string s = std::to_string(v);
  if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<size_t>(width) - s.size(), '0');
  return s;
}

std::string RightAligned(const std::string& s, size_t width) {
  return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

// Days since 1970-01-01 to the civil date (the proleptic Gregorian calendar).
void CivilFromDays(int64_t z, int64_t& year, int& month, int& day) {
  // Shifts day 0 to 0000-03-01, so a leap day falls at the end of its counted year. Day 0 of 1970
  // gives era 4, yoe 369, doy 306 and mp 10, hence January 1.
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February close a year counted from March, so they belong to the next civil year.
  year = yoe + era * 400 + (month <= 2 ? 1 : 0);
}

// A CSV field, quoted when it holds a comma, a quote or a line break.
std::string CsvField(const std::string& s) {
  if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
  std::string quoted = "\"";
  for (char c : s) {
    // A quote inside the field is doubled: a"b becomes "a""b".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

std::string FormatDate(int64_t msSinceEpoch, int utcOffsetMinutes, bool iso) {
  // Whole seconds, rounded down also before 1970.
  int64_t seconds = msSinceEpoch >= 0 ? msSinceEpoch / 1000 : -((999 - msSinceEpoch) / 1000);
  seconds += static_cast<int64_t>(utcOffsetMinutes) * 60;
  // Rounds down too, which keeps inDay within 0 to 86399: second -1 is day -1 at 23:59:59.
  int64_t days = seconds >= 0 ? seconds / 86400 : -((86399 - seconds) / 86400);
  const int64_t inDay = seconds - days * 86400;
  int64_t year = 0;
  int month = 0, day = 0;
  CivilFromDays(days, year, month, day);
  std::string text = Padded(year, 4) + "-" + Padded(month, 2) + "-" + Padded(day, 2) +
                     (iso ? "T" : " ") + Padded(inDay / 3600, 2) + ":" +
                     Padded(inDay / 60 % 60, 2) + ":" + Padded(inDay % 60, 2);
  if (iso) {
    // The sign is written separately, so -330 gives -05:30.
    const int offset = std::abs(utcOffsetMinutes);
    text +=
        (utcOffsetMinutes < 0 ? "-" : "+") + Padded(offset / 60, 2) + ":" + Padded(offset % 60, 2);
  }
  return text;
}

std::string ExportText(const std::vector<Solve>& solves, const UtcOffset& offsetAt) {
  const size_t numberWidth = std::to_string(solves.size()).size() + 1;  // "12."
  // Widths are settled before any row is built, as the longest time sets the column for all.
  size_t timeWidth = 5;
  for (const Solve& s : solves) timeWidth = std::max(timeWidth, FormatMs(s.ms).size());
  std::string text;
  for (size_t i = 0; i < solves.size(); ++i) {
    const Solve& s = solves[i];
    std::string mark = PenaltyMark(s.penalty);
    // Pads an empty or short mark so the scrambles line up.
    mark.resize(3, ' ');
    text += RightAligned(std::to_string(i + 1) + ".", numberWidth) + "  " +
            RightAligned(FormatMs(s.ms), timeWidth) + "  " + mark + "  " + s.scramble + "  " +
            FormatDate(s.date, offsetAt(s.date), false) + "\n";
  }
  return text;
}

std::string ExportCsv(const std::vector<Solve>& solves, const UtcOffset& offsetAt) {
  std::string csv = "No.,Time,Penalty,Result,Scramble,Date\r\n";
  for (size_t i = 0; i < solves.size(); ++i) {
    const Solve& s = solves[i];
    // Time is the measured value; Result is what ResultOf makes of the solve.
    csv += std::to_string(i + 1) + "," + CsvField(FormatMs(s.ms)) + "," +
           CsvField(PenaltyMark(s.penalty)) + "," + CsvField(FormatResult(ResultOf(s))) + "," +
           CsvField(s.scramble) + "," + CsvField(FormatDate(s.date, offsetAt(s.date), true)) +
           "\r\n";
  }
  return csv;
}

}  // namespace timer
