// Runs the shared XML conformance cases against the pugixml implementation.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/json.h"
#include "platform/native/pugi_xml.h"

namespace {

// Binary mode passes line endings on unchanged. A file that can't be opened gives an empty string,
// not an error.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Compares a parsed node with an expected tree; returns "" or the first
// difference, with the path to it.
std::string Diff(const engine::XmlNode& node, const JsonValue& want, const std::string& where) {
  // A "text" key marks a text node. Any other expected node must have "name", "attributes" and
  // "children", which are used below without a check.
  if (const JsonValue* text = want.Find("text")) {
    if (node.isElement) return where + ": element <" + node.name + "> where text belongs";
    if (node.text != text->string)
      return where + ": text '" + node.text + "', expected '" + text->string + "'";
    return "";
  }
  if (!node.isElement) return where + ": text '" + node.text + "' where an element belongs";
  const std::string name = want.Find("name")->string;
  if (node.name != name) return where + ": element <" + node.name + ">, expected <" + name + ">";
  const std::string here = where + "/" + name;
  const auto& attrs = want.Find("attributes")->array;
  if (node.attributes.size() != attrs.size())
    return here + ": " + std::to_string(node.attributes.size()) + " attributes, expected " +
           std::to_string(attrs.size());
  // Attributes are compared by position as name and value pairs, so their order in the source
  // counts. The size check above keeps the index valid.
  for (std::size_t i = 0; i < attrs.size(); ++i) {
    const auto& [k, v] = node.attributes[i];
    if (k != attrs[i].array[0].string || v != attrs[i].array[1].string)
      return here + ": attribute " + k + "='" + v + "', expected " + attrs[i].array[0].string +
             "='" + attrs[i].array[1].string + "'";
  }
  const auto& children = want.Find("children")->array;
  if (node.children.size() != children.size())
    return here + ": " + std::to_string(node.children.size()) + " children, expected " +
           std::to_string(children.size());
  for (std::size_t i = 0; i < children.size(); ++i) {
    // The index goes into the path: a difference in the first child b of root a is reported at
    // /a[0]/b. The search goes depth first and stops at the first difference.
    std::string d = Diff(node.children[i], children[i], here + "[" + std::to_string(i) + "]");
    if (!d.empty()) return d;
  }
  return "";
}

TEST(XmlConformance, EveryCaseOfTheSharedFile) {
  const JsonValue doc = ParseJson(ReadFile(CUBE_SOURCE_DIR "/tests/xml_cases/cases.json"));
  const JsonValue* cases = doc.Find("cases");
  ASSERT_TRUE(cases && cases->IsArray());
  // An empty list would let the loop below pass without testing anything.
  ASSERT_FALSE(cases->array.empty());
  engine::PugiXml xml;
  for (const JsonValue& c : cases->array) {
    const std::string& name = c.Find("name")->string;
    const std::string& text = c.Find("xml")->string;
    SCOPED_TRACE(name);
    // The key alone marks a document that must be refused; its value isn't compared. Such a case
    // needs no tree, so the rest is skipped.
    if (c.Find("error")) {
      EXPECT_THROW(xml.Parse(text), engine::XmlError) << "accepted: " << text;
      continue;
    }
    // Catching the refusal here names the document and lets the remaining cases run.
    try {
      const engine::XmlNode root = xml.Parse(text);
      EXPECT_EQ(Diff(root, *c.Find("tree"), ""), "") << text;
    } catch (const engine::XmlError& e) {
      ADD_FAILURE() << "refused: " << text << " (" << e.what() << ")";
    }
  }
}

TEST(PugiXml, ErrorNamesTheProblem) {
  engine::PugiXml xml;
  try {
    // XML itself predefines only five entities, and nbsp isn't one of them.
    xml.Parse("<a>&nbsp;</a>");
    FAIL() << "accepted";
  } catch (const engine::XmlError& e) {
    EXPECT_NE(std::string(e.what()).find("nbsp"), std::string::npos) << e.what();
  }
}

}  // namespace
