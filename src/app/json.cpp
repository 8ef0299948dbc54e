/*
 * Turns JSON text into a tree of JsonValue in one forward pass by recursive descent. ParseJson
 * runs a Parser whose methods share one cursor, i_, and advance it as they read. Value picks a
 * branch by the next character and calls itself for members and elements. Malformed text throws
 * JsonError with the cursor's offset, so a caller gets a whole tree or an exception, not a partial
 * result.
 */
#include "app/json.h"

#include <cstdint>
#include <cstdlib>

#include "platform/text_encoding.h"

namespace {

// Holds a view, not a copy, so the text must outlive the parser. The cursor stays at or below
// s_.size(), which Literal needs because substr throws beyond the end.
class Parser {
 public:
  explicit Parser(std::string_view text) : s_(text) {}

  JsonValue Document() {
    JsonValue v = Value(0);
    SkipSpace();
    if (i_ != s_.size()) Fail("trailing characters");
    return v;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw JsonError("JSON: " + what + " at offset " + std::to_string(i_));
  }

  void SkipSpace() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r'))
      ++i_;
  }

  bool Eat(char c) {
    SkipSpace();
    if (i_ < s_.size() && s_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }

  void Expect(char c) {
    if (!Eat(c)) Fail(std::string("expected '") + c + "'");
  }

  // Unlike Eat, this skips no space, and a mismatch leaves the cursor where it was, so Value can
  // try one word after another.
  bool Literal(std::string_view word) {
    if (s_.substr(i_, word.size()) != word) return false;
    i_ += word.size();
    return true;
  }

  JsonValue Value(int depth) {
    // Bounds the recursion and so the stack: the outermost value has depth 0, and a value at depth
    // 65 is refused.
    if (depth > 64) Fail("nesting too deep");
    SkipSpace();
    if (i_ >= s_.size()) Fail("unexpected end");
    JsonValue v;
    const char c = s_[i_];
    if (c == '{') {
      ++i_;
      v.type = JsonValue::Type::Object;
      if (Eat('}')) return v;
      // A comma must be followed by another member, so {"a":1,} fails at the closing brace.
      // Repeated names are all kept, and Find returns the first.
      do {
        SkipSpace();
        if (i_ >= s_.size() || s_[i_] != '"') Fail("expected a member name");
        std::string key = String();
        Expect(':');
        v.object.emplace_back(std::move(key), Value(depth + 1));
      } while (Eat(','));
      Expect('}');
    } else if (c == '[') {
      ++i_;
      v.type = JsonValue::Type::Array;
      if (Eat(']')) return v;
      do {
        v.array.push_back(Value(depth + 1));
      } while (Eat(','));
      Expect(']');
    } else if (c == '"') {
      v.type = JsonValue::Type::String;
      v.string = String();
    } else if (Literal("true")) {
      v.type = JsonValue::Type::Bool;
      v.boolean = true;
    } else if (Literal("false")) {
      // boolean keeps its default, false; likewise null leaves v as constructed.
      v.type = JsonValue::Type::Bool;
    } else if (Literal("null")) {
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      v.type = JsonValue::Type::Number;
      v.number = Number();
    } else {
      Fail("unexpected character");
    }
    return v;
  }

  double Number() {
    const std::size_t start = i_;
    // Requires at least one digit wherever it is called, so "-", "1." and "2e+" are refused.
    auto digits = [&] {
      const std::size_t from = i_;
      while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') ++i_;
      if (i_ == from) Fail("bad number");
    };
    // Value has already seen a minus or a digit here, so this read is in range.
    if (s_[i_] == '-') ++i_;
    digits();
    if (i_ < s_.size() && s_[i_] == '.') {
      ++i_;
      digits();
    }
    if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
      ++i_;
      if (i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-')) ++i_;
      digits();
    }
    // strtod needs a terminated string, which a view into the document does not give, hence the
    // copy.
    return std::strtod(std::string(s_.substr(start, i_ - start)).c_str(), nullptr);
  }

  std::uint32_t Hex4() {
    if (i_ + 4 > s_.size()) Fail("bad \\u escape");
    std::uint32_t v = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = s_[i_++];
      // Moves the earlier digits up four bits to make room: "00e9" ends as 0xE9.
      v <<= 4;
      if (c >= '0' && c <= '9') {
        v |= static_cast<std::uint32_t>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        v |= static_cast<std::uint32_t>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        v |= static_cast<std::uint32_t>(c - 'A' + 10);
      } else {
        Fail("bad \\u escape");
      }
    }
    return v;
  }

  // The cursor must be on the opening quote, which both callers check; it ends just past the
  // closing one.
  std::string String() {
    ++i_;  // opening quote
    std::string out;
    while (true) {
      if (i_ >= s_.size()) Fail("unterminated string");
      const char c = s_[i_++];
      if (c == '"') return out;
      // Without the cast, bytes of 0x80 and above would be negative where char is signed, and
      // UTF-8 text would be refused.
      if (static_cast<unsigned char>(c) < 0x20) Fail("control character in string");
      if (c != '\\') {
        out += c;
        continue;
      }
      if (i_ >= s_.size()) Fail("unterminated string");
      const char e = s_[i_++];
      switch (e) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case '/':
          out += '/';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          std::uint32_t cp = Hex4();
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (!Literal("\\u")) Fail("lone surrogate");
            const std::uint32_t low = Hex4();
            if (low < 0xDC00 || low > 0xDFFF) Fail("lone surrogate");
            // Each half of the pair carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200
            // = 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            Fail("lone surrogate");
          }
          engine::AppendUtf8(out, cp);
          break;
        }
        default:
          Fail("bad escape");
      }
    }
  }

  std::string_view s_;
  std::size_t i_ = 0;
};

}  // namespace

const JsonValue* JsonValue::Find(std::string_view key) const {
  if (type != Type::Object) return nullptr;
  for (const auto& [k, v] : object)
    if (k == key) return &v;
  return nullptr;
}

JsonValue ParseJson(std::string_view text) {
  return Parser(text).Document();
}
