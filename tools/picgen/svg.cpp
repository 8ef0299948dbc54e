/*
 * Turns points into compact SVG path text. Drawing calls snap each point to an integer count of
 * tenths, write the offset from the rounded current point, then move that point. Command and
 * Number append the text and drop letters and spaces a parser can do without, using what was
 * written last.
 */
#include "svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "layout.h"

namespace picgen {

std::string FormatTenths(long tenths) {
  const long a = std::labs(tenths);
  if (a == 0) return "0";
  std::string s;
  if (tenths < 0) s += '-';
  if (a >= 10) s += std::to_string(a / 10);
  if (a % 10 != 0) {
    s += '.';
    s += static_cast<char>('0' + a % 10);
  }
  return s;
}

namespace {
long Tenths(double v) {
  return std::lround(v * 10);
}
}  // namespace

void PathData::Command(char c) {
  // A repeated command letter may be left out; its numbers simply follow.
  if (c == last_ && c != 'M' && c != 'z') return;
  d_ += c;
  last_ = c;
}

void PathData::Number(long tenths) {
  const std::string s = FormatTenths(tenths);
  const char prev = d_.empty() ? ' ' : d_.back();
  const bool afterCommand = (prev >= 'A' && prev <= 'Z') || (prev >= 'a' && prev <= 'z');
  // A minus sign, or a dot after a number that already has one, starts a new number: 1.5 then .5
  // becomes 1.5.5.
  const bool needsSpace = !afterCommand && s[0] != '-' && !(s[0] == '.' && lastHasDot_);
  if (needsSpace) d_ += ' ';
  d_ += s;
  lastHasDot_ = s.find('.') != std::string::npos;
}

void PathData::Delta(V2 p) {
  const long x = Snap(p.x), y = Snap(p.y);
  Number(x - cx_);
  Number(y - cy_);
  cx_ = x;
  cy_ = y;
}

void PathData::MoveTo(V2 p) {
  Command('M');
  const long x = Snap(p.x), y = Snap(p.y);
  Number(x);
  Number(y);
  cx_ = sx_ = x;
  cy_ = sy_ = y;
}

void PathData::LineTo(V2 p) {
  const long x = Snap(p.x), y = Snap(p.y);
  if (x == cx_ && y == cy_) return;
  if (y == cy_) {
    Command('h');
    Number(x - cx_);
    cx_ = x;
  } else if (x == cx_) {
    Command('v');
    Number(y - cy_);
    cy_ = y;
  } else {
    Command('l');
    Delta(p);
  }
}

void PathData::QuadTo(V2 c, V2 p) {
  Command('q');
  // The control point is relative to the segment's start, so it must be written before Delta moves
  // the current point.
  Number(Snap(c.x) - cx_);
  Number(Snap(c.y) - cy_);
  Delta(p);
}

void PathData::ArcTo(double rx, double ry, double rotation, bool large, bool sweep, V2 p) {
  Command('a');
  Number(std::max(1L, Tenths(rx)));
  Number(std::max(1L, Tenths(ry)));
  // Truncates to whole degrees: 12.7 gives 127, then 120, written as 12.
  Number(Tenths(rotation) / 10 * 10);
  Number(large ? 10 : 0);
  Number(sweep ? 10 : 0);
  Delta(p);
}

void PathData::Close() {
  Command('z');
  // Closing returns the pen to the subpath's start, so later offsets count from there.
  cx_ = sx_;
  cy_ = sy_;
}

void PathData::Polygon(const Poly& p) {
  if (p.size() < 3) return;
  MoveTo(p[0]);
  for (size_t i = 1; i < p.size(); ++i) LineTo(p[i]);
  Close();
}

std::string Hex(double r, double g, double b) {
  auto byte = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  const int R = byte(r), G = byte(g), B = byte(b);
  char buf[8];
  // A doubled hex digit is a multiple of 17: 51 is 33, shortened to 3.
  if (R % 17 == 0 && G % 17 == 0 && B % 17 == 0) {
    std::snprintf(buf, sizeof buf, "#%x%x%x", R / 17, G / 17, B / 17);
  } else {
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", R, G, B);
  }
  return buf;
}

std::string Document(const std::string& body) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + std::string(kViewBox) + "\">" +
         body + "</svg>";
}

}  // namespace picgen
