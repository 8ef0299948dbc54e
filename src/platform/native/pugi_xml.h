// Xml service backed by pugixml.
#pragma once

#include "platform/services.h"

namespace engine {

// Parses XML text into an XmlNode tree. Besides pugixml's own checks it
// refuses what a conforming XML parser refuses and pugixml lets through:
// undefined or malformed entity references, '<' in attribute values,
// duplicate attributes, several document elements and text outside the
// document element.
class PugiXml : public Xml {
 public:
  XmlNode Parse(std::string_view text) override;
};

}  // namespace engine
