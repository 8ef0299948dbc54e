/*
 * Parses UTF-8 XML with pugixml, then turns its tree into XmlNodes while applying stricter checks.
 * Parse finds the single document element and Convert walks down from it. Attribute values and
 * text reach Convert with their references unexpanded, so it can tell a literal character from an
 * escaped one before DecodeReferences expands them. Every refusal is thrown as XmlError, so a
 * caller gets a whole tree or none.
 */
#include "platform/native/pugi_xml.h"

#include <cstdint>
#include <pugixml.hpp>
#include <set>
#include <string>

#include "platform/text_encoding.h"

namespace engine {
namespace {

// Just the four characters XML counts as white space; std::isspace would also accept form feed and
// vertical tab.
bool IsXmlSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsWhitespaceOnly(std::string_view s) {
  for (char c : s)
    if (!IsXmlSpace(c)) return false;
  return true;
}

// The gaps leave out zero and other control characters, the surrogates D800 to DFFF, and FFFE and
// FFFF.
bool IsXmlChar(std::uint32_t cp) {
  return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) ||
         (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF);
}

// Control characters other than tab, line feed and carriage return are not
// allowed anywhere in an XML document.
void CheckCharacters(std::string_view s) {
  for (char c : s) {
    // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass for control
    // characters without this cast.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 && c != '\t' && c != '\n' && c != '\r')
      throw XmlError("XML: control character " + std::to_string(u) + " in the text");
  }
}

// Expands the predefined entities and character references; anything else
// after '&' is malformed XML.
std::string DecodeReferences(std::string_view raw) {
  std::string out;
  out.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size();) {
    if (raw[i] != '&') {
      out += raw[i++];
      continue;
    }
    // Takes the next ';' however far away: "a & b; c" yields the reference " b", which is then
    // refused as undefined.
    const std::size_t end = raw.find(';', i);
    if (end == std::string_view::npos) throw XmlError("XML: '&' without a reference");
    const std::string_view ref = raw.substr(i + 1, end - i - 1);
    if (ref == "lt") {
      out += '<';
    } else if (ref == "gt") {
      out += '>';
    } else if (ref == "amp") {
      out += '&';
    } else if (ref == "apos") {
      out += '\'';
    } else if (ref == "quot") {
      out += '"';
    } else if (ref.size() >= 2 && ref[0] == '#') {
      const bool hex = ref[1] == 'x';
      const std::string_view digits = ref.substr(hex ? 2 : 1);
      // Eight digits fit in 32 bits in either base, so cp cannot wrap round to a permitted
      // character.
      if (digits.empty() || digits.size() > 8) throw XmlError("XML: bad character reference");
      std::uint32_t cp = 0;
      for (char c : digits) {
        int d;
        if (c >= '0' && c <= '9') {
          d = c - '0';
        } else if (hex && c >= 'a' && c <= 'f') {
          d = c - 'a' + 10;
        } else if (hex && c >= 'A' && c <= 'F') {
          d = c - 'A' + 10;
        } else {
          throw XmlError("XML: bad character reference");
        }
        // For "#x41" cp goes from 0 to 4 to 65, the letter A.
        cp = cp * (hex ? 16 : 10) + static_cast<std::uint32_t>(d);
      }
      if (!IsXmlChar(cp)) throw XmlError("XML: character reference to a forbidden character");
      AppendUtf8(out, cp);
    } else {
      throw XmlError("XML: undefined entity '&" + std::string(ref) + ";'");
    }
    // Resumes after the ';', so expanded text is not scanned again: "&amp;lt;" becomes "&lt;" and
    // stays so.
    i = end + 1;
  }
  return out;
}

XmlNode Convert(const pugi::xml_node& element) {
  XmlNode node;
  node.isElement = true;
  node.name = element.name();
  // Holds views of pugixml's own names, valid while the document in Parse lives.
  std::set<std::string_view> seen;
  for (const pugi::xml_attribute& a : element.attributes()) {
    if (!seen.insert(a.name()).second)
      throw XmlError("XML: duplicate attribute '" + std::string(a.name()) + "' on <" + node.name +
                     ">");
    const std::string_view raw = a.value();
    CheckCharacters(raw);
    // Tested before decoding: a literal '<' is refused, while "&lt;" passes and becomes '<' below.
    if (raw.find('<') != std::string_view::npos)
      throw XmlError("XML: '<' in the value of attribute '" + std::string(a.name()) + "'");
    // Literal tabs and line breaks are already spaces here through parse_wconv_attribute; one
    // written as "&#10;" is decoded now and stays a line feed.
    node.attributes.emplace_back(a.name(), DecodeReferences(raw));
  }
  for (const pugi::xml_node& child : element.children()) {
    switch (child.type()) {
      case pugi::node_element:
        node.children.push_back(Convert(child));
        break;
      case pugi::node_pcdata: {
        const std::string_view raw = child.value();
        CheckCharacters(raw);
        if (raw.find("]]>") != std::string_view::npos) throw XmlError("XML: ']]>' in text");
        std::string text = DecodeReferences(raw);
        // Tested after decoding, so text made only of "&#32;" is dropped too. Other text keeps its
        // leading and trailing spaces.
        if (IsWhitespaceOnly(text)) break;
        XmlNode t;
        t.isElement = false;
        t.text = std::move(text);
        node.children.push_back(std::move(t));
        break;
      }
      // References are not expanded in CDATA, and a blank section is kept. It stays a node of its
      // own, even right beside other text.
      case pugi::node_cdata: {
        CheckCharacters(child.value());
        XmlNode t;
        t.isElement = false;
        t.text = child.value();
        node.children.push_back(std::move(t));
        break;
      }
      default:  // comments, processing instructions, declarations
        break;
    }
  }
  return node;
}

}  // namespace

XmlNode PugiXml::Parse(std::string_view text) {
  pugi::xml_document doc;
  // No parse_escapes: references are expanded (and checked) by DecodeReferences.
  // Fragment mode keeps text outside the document element so that it can be refused.
  const unsigned flags =
      pugi::parse_cdata | pugi::parse_wconv_attribute | pugi::parse_eol | pugi::parse_fragment;
  const pugi::xml_parse_result result =
      doc.load_buffer(text.data(), text.size(), flags, pugi::encoding_utf8);
  if (!result)
    throw XmlError(std::string("XML: ") + result.description() + " at offset " +
                   std::to_string(result.offset));
  // Null until the first element is found, so it also serves to detect a second one.
  pugi::xml_node root;
  for (const pugi::xml_node& child : doc.children()) {
    if (child.type() == pugi::node_element) {
      if (root) throw XmlError("XML: more than one document element");
      root = child;
    } else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
      // Blank text around the document element is fine; CDATA is refused there even when blank.
      if (child.type() == pugi::node_cdata || !IsWhitespaceOnly(child.value()))
        throw XmlError("XML: text outside the document element");
    }
  }
  // Fragment mode accepts input without an element, such as a lone comment, so that case is caught
  // here.
  if (!root) throw XmlError("XML: no document element");
  return Convert(root);
}

}  // namespace engine
