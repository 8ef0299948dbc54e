// The text table of one language, read from the language pack.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/services.h"

// A language pack that cannot be used: missing resource, malformed XML, a
// non-element entry, a duplicate key, or a language without its colour words.
class LangError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Lang {
 public:
  // An empty table: every lookup logs and returns "".
  Lang() = default;
  // Loads `language` from the text resource `path` (SetLanguage).
  Lang(const std::string& path, const std::string& language);

  // Replaces the table by the entries of `language` in the pack resource
  // `path`, read through the Resources and Xml services. A language that the
  // pack lacks empties the table and logs; a broken pack throws LangError and
  // leaves the table as it was.
  void SetLanguage(const std::string& path, const std::string& language);
  // The same from pack text already in hand, parsed with `xml`.
  void SetLanguageFromText(std::string_view packText, const std::string& language,
                           engine::Xml& xml);
  // The same from a parsed pack (the root element).
  void SetLanguageFromPack(const engine::XmlNode& pack, const std::string& language);

  // The text for `name` with line breaks and colour markup, or "" (and a log
  // line) when the table has no such key.
  std::string getString(const std::string& name) const;

  // The raw entries of the current language.
  const std::unordered_map<std::string, std::string>& Strings() const { return Strings_; }
  bool Has(const std::string& name) const { return Strings_.count(name) != 0; }

  // `text` with every "{<field>}" replaced by `value` (for texts that hold
  // numbers, e.g. "Continue: step {step} of {steps}").
  static std::string Fill(std::string text, std::string_view field, std::string_view value);

  // Replaces every occurrence of `search` in `text` by `replacement`, left to
  // right, without rescanning inserted text.
  static std::string ReplaceAll(std::string text, std::string_view search,
                                std::string_view replacement);

 private:
  std::unordered_map<std::string, std::string> Strings_;
};
