#pragma once
// One value of a content file with its path from the top ("levels[3].title"), and the typed
// reads that check it (engine_api/Content.h has the whole picture and an example). A read
// that does not fit throws ContentError for this node's path; a node stays valid while its
// document lives, and copies share the document.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine_api/ContentError.h"
#include "engine_api/Math.h"

namespace kw {

class ContentDocument;

class ContentNode {
 public:
  // A field of an object ("levels"); a missing field is a node that fails when it is read.
  ContentNode operator[](std::string_view key) const;
  // An entry of a list.
  ContentNode operator[](std::size_t index) const;
  bool Has(std::string_view key) const;
  // The value is present (a field asked for with [] that the file has).
  bool Exists() const;

  bool IsText() const;
  bool IsWhole() const;
  bool IsList() const;
  bool IsObject() const;

  // Whole numbers from min to max (both included).
  int Whole(int min, int max) const;
  long long WholeLong(long long min, long long max) const;
  // Any number from min to max (both included).
  float Number(float min, float max) const;
  // A number greater than `above` and at most `max` (sizes that may not be zero).
  float NumberAbove(float above, float max) const;
  // A share from 0 to 1.
  float Share() const;
  bool Flag() const;
  // A colour written as [r, g, b] with each part from 0 to 1 (opaque).
  Color Colour() const;
  // A colour written "#RRGGBB" or "#RRGGBBAA" in hexadecimal digits of either case; opaque when
  // the alpha pair is left out.
  Color HexColour() const;
  // A text; empty texts fail unless allowEmpty.
  std::string Text(bool allowEmpty = false) const;
  // One of the listed texts; returns its value.
  template <class T>
  T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const;
  template <class T>
  T OneOf(std::span<const std::pair<std::string_view, T>> choices) const;
  // One of the listed words; returns it.
  std::string OneOf(std::span<const std::string_view> words) const;
  // An object (fails on anything else); returns itself for chaining.
  const ContentNode& Object() const;
  // The fields of an object, in the byte order of their names, each with its own path
  // ("sprites.Coin"); fails on anything but an object.
  std::vector<std::pair<std::string, ContentNode>> Members() const;
  // An object whose fields are all among `known`; the first other field (in name order) fails
  // with its own path and the list of known ones. Returns itself for chaining.
  const ContentNode& OnlyFields(std::initializer_list<std::string_view> known) const;
  // The entries of a list with at least minCount (and at most maxCount) entries.
  std::vector<ContentNode> List(std::size_t minCount = 0,
                                std::size_t maxCount = static_cast<std::size_t>(-1)) const;
  std::vector<int> Wholes(int min, int max, std::size_t minCount = 0) const;
  std::vector<std::string> Texts(std::size_t minCount = 0, bool allowEmpty = false) const;

  // Optional fields: the fallback when the field is absent, the checked value when present.
  int WholeOr(std::string_view key, int fallback, int min, int max) const;
  float NumberOr(std::string_view key, float fallback, float min, float max) const;
  bool FlagOr(std::string_view key, bool fallback) const;
  std::string TextOr(std::string_view key, std::string fallback) const;

  // Throws ContentError for this node: "<file>: <path>: expected <what>".
  [[noreturn]] void Fail(const std::string& expected) const;
  const std::string& path() const { return path_; }
  const std::string& file() const;
  // The value as an error quotes it: a scalar as the file writes it (cut short), a list or object
  // by its size.
  std::string Dump() const;

 private:
  friend class ContentDocument;
  ContentNode(std::shared_ptr<const ContentDocument> doc, const void* value, std::string path)
      : doc_(std::move(doc)), value_(value), path_(std::move(path)) {}
  std::shared_ptr<const ContentDocument> doc_;
  const void* value_ = nullptr;  // the parsed value; null when the field is missing
  std::string path_;
};

template <class T>
T ContentNode::OneOf(std::span<const std::pair<std::string_view, T>> choices) const {
  std::string expected;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    expected += (i == 0 ? "" : (i + 1 == choices.size() ? " or " : ", "));
    expected += "\"" + std::string(choices[i].first) + "\"";
  }
  if (!IsText()) Fail(expected);
  const std::string text = Text(true);
  for (const auto& c : choices)
    if (c.first == text) return c.second;
  Fail(expected + ", not " + Dump());
}

template <class T>
T ContentNode::OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
  return OneOf<T>(std::span<const std::pair<std::string_view, T>>(choices.begin(), choices.size()));
}

}  // namespace kw
