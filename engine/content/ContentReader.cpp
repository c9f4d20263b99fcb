/*
 * Parses JSON text into a document and reads it through nodes that check type and range at the
 * moment a value is taken. A node carries its document, a pointer to one JSON value and the path
 * that led there. A failed check goes through Fail, which throws a ContentError with file, path
 * and what was expected. A missing field or index gives a node with a null value, which keeps its
 * path and fails when something is read from it.
 */
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine_api/Content.h"

namespace kw {

struct ContentDocument::Value {
  nlohmann::json json;
};

namespace {
using nlohmann::json;
// Nodes hold their value as an untyped pointer, and this turns it back into JSON. It dereferences,
// so callers rule out null first.
const json& J(const void* v) { return *static_cast<const json*>(v); }
}  // namespace

// The base class is initialised before the members, so the message is put together before the
// strings are moved away. It reads like "shop.json: items[2].price: expected a whole number from 0
// to 100".
ContentError::ContentError(std::string file, std::string field, std::string expected)
    : std::runtime_error(file + ": " + field + ": expected " + expected),
      file_(std::move(file)),
      field_(std::move(field)),
      expected_(std::move(expected)) {}

// ---- document

ContentDocument::~ContentDocument() = default;

std::shared_ptr<const ContentDocument> ContentDocument::Parse(const std::string& text,
                                                              const std::string& file) {
  std::shared_ptr<ContentDocument> doc(new ContentDocument());
  doc->file_ = file;
  doc->value_ = std::make_unique<Value>();
  // The parser's own exception is turned into a ContentError, so callers handle one error type for
  // bad syntax and bad values alike.
  try {
    doc->value_->json = json::parse(text);
  } catch (const json::exception& e) {
    throw ContentError(file, "(top level)", std::string("valid JSON (") + e.what() + ")");
  }
  return doc;
}

std::shared_ptr<const ContentDocument> ContentDocument::Load(const std::string& path) {
  // Binary mode gives the parser the file's bytes with no line-ending translation.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(path, "(top level)", "a file that can be read");
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path);
}

ContentNode ContentDocument::root() const {
  // shared_from_this needs a document owned by a shared_ptr, which Parse sets up.
  return ContentNode(shared_from_this(), &value_->json, "(top level)");
}

// ---- nodes

namespace {
// Leaves the root's placeholder out of field paths: "shop" under the root stays "shop", and
// "price" under that becomes "shop.price". An entry of a top-level list keeps it, as in "(top
// level)[0].price".
std::string Child(const std::string& parent, std::string_view key) {
  if (parent == "(top level)") return std::string(key);
  return parent + "." + std::string(key);
}
}  // namespace

const std::string& ContentNode::file() const { return doc_->file(); }

// Does not return: the readers below dereference the value right after a failed check would have
// called this.
void ContentNode::Fail(const std::string& expected) const {
  throw ContentError(doc_->file(), path_, expected);
}

// Quoted in errors about outside input: a list or object only by its size (a value nested 100,000
// deep would overflow the stack if written out), anything else cut to a few dozen characters.
std::string ContentNode::Dump() const {
  if (!value_) return "nothing";
  const auto& v = J(value_);
  if (v.is_array()) return "a list of " + std::to_string(v.size());
  if (v.is_object()) return "an object of " + std::to_string(v.size()) + " fields";
  // The replace handler keeps invalid UTF-8 from throwing a second error while the first is being
  // worded.
  std::string text = v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  constexpr std::size_t kMax = 60;
  if (text.size() > kMax) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut steps back to a
    // character's first byte: with a three-byte character at 59 to 61 it moves from 60 to 59 and
    // drops that character whole.
    std::size_t cut = kMax;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text = text.substr(0, cut) + "...";
  }
  return text;
}

// A missing key is not an error yet, but looking inside a missing node is: with "a" absent,
// node["a"]["b"] throws at "a", expected an object.
ContentNode ContentNode::operator[](std::string_view key) const {
  const void* child = nullptr;
  if (value_ && J(value_).is_object()) {
    auto it = J(value_).find(key);
    if (it != J(value_).end()) child = &*it;
  } else {
    Object();  // a field of something that is not an object
  }
  return ContentNode(doc_, child, Child(path_, key));
}

ContentNode ContentNode::operator[](std::size_t index) const {
  if (!IsList()) Fail("a list");
  // An index past the end gives a missing node, as an absent key does.
  const void* child = index < J(value_).size() ? &J(value_)[index] : nullptr;
  return ContentNode(doc_, child, path_ + "[" + std::to_string(index) + "]");
}

// False rather than an error when this node is missing or no object. A field holding JSON null
// counts as present.
bool ContentNode::Has(std::string_view key) const {
  return value_ && J(value_).is_object() && J(value_).contains(key);
}
bool ContentNode::Exists() const { return value_ != nullptr; }
bool ContentNode::IsText() const { return value_ && J(value_).is_string(); }
// Goes by how the number is written: 3 is whole, 3.0 is not. Unsigned values count as integers
// too.
bool ContentNode::IsWhole() const { return value_ && J(value_).is_number_integer(); }
bool ContentNode::IsList() const { return value_ && J(value_).is_array(); }
bool ContentNode::IsObject() const { return value_ && J(value_).is_object(); }

long long ContentNode::WholeLong(long long min, long long max) const {
  const std::string expected =
      "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
  if (!IsWhole()) Fail(expected);
  const json& v = J(value_);
  // Unsigned values beyond the signed range are out of every range we read.
  if (v.is_number_unsigned() && v.get<unsigned long long>() >
                                    static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
    Fail(expected);
  // Had the check above let it through, 18446744073709551615 would turn into -1 here and pass a
  // range that includes -1.
  const long long n = v.get<long long>();
  if (n < min || n > max) Fail(expected);
  return n;
}

// Both bounds are ints, so a value that passed them fits the cast.
int ContentNode::Whole(int min, int max) const { return static_cast<int>(WholeLong(min, max)); }

float ContentNode::Number(float min, float max) const {
  std::ostringstream what;
  what << "a number from " << min << " to " << max;
  if (!value_ || !J(value_).is_number()) Fail(what.str());
  const double d = J(value_).get<double>();
  // Compared as a double, before narrowing can round it; written negated so that NaN would fail as
  // well.
  if (!(d >= min && d <= max)) Fail(what.str());
  return static_cast<float>(d);
}

// The lower bound is excluded: NumberAbove(0, 10) refuses 0 and accepts 10.
float ContentNode::NumberAbove(float above, float max) const {
  std::ostringstream what;
  what << "a number above " << above << " and at most " << max;
  if (!value_ || !J(value_).is_number()) Fail(what.str());
  const double d = J(value_).get<double>();
  if (!(d > above && d <= max)) Fail(what.str());
  return static_cast<float>(d);
}

float ContentNode::Share() const {
  if (!value_ || !J(value_).is_number()) Fail("a share from 0 to 1");
  const double d = J(value_).get<double>();
  if (!(d >= 0.0 && d <= 1.0)) Fail("a share from 0 to 1");
  return static_cast<float>(d);
}

// Takes JSON true and false alone; 0, 1 and "true" are refused.
bool ContentNode::Flag() const {
  if (!value_ || !J(value_).is_boolean()) Fail("true or false");
  return J(value_).get<bool>();
}

Color ContentNode::Colour() const {
  const char* expected = "three numbers from 0 to 1";
  if (!IsList() || J(value_).size() != 3) Fail(expected);
  float parts[3];
  for (std::size_t i = 0; i < 3; ++i) {
    const json& v = J(value_)[i];
    if (!v.is_number() || !(v.get<double>() >= 0.0 && v.get<double>() <= 1.0)) Fail(expected);
    parts[i] = v.get<float>();
  }
  // The list has no alpha entry, so the colour is opaque.
  return Color{parts[0], parts[1], parts[2], 1};
}

namespace {
// The digit's value from 0 to 15 in either case, or -1 for a character that is no hex digit.
int HexDigit(char c) {
  return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}
}  // namespace

Color ContentNode::HexColour() const {
  const char* expected = "a colour \"#RRGGBB\" or \"#RRGGBBAA\"";
  if (!IsText()) Fail(expected);
  const std::string& s = J(value_).get_ref<const std::string&>();
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') Fail(std::string(expected) + ", not " + Dump());
  float channels[4] = {1, 1, 1, 1};
  // Takes two digits per channel after the "#"; the length check above guarantees s[i + 1] exists.
  // "#FF8000" gives 1, 128 / 255 = 0.502 and 0, and alpha keeps its preset 1.
  for (std::size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
    const int high = HexDigit(s[i]), low = HexDigit(s[i + 1]);
    if (high < 0 || low < 0) Fail(std::string(expected) + ", not " + Dump());
    channels[k] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string ContentNode::Text(bool allowEmpty) const {
  const char* expected = allowEmpty ? "a text" : "a non-empty text";
  if (!IsText()) Fail(expected);
  std::string s = J(value_).get<std::string>();
  if (!allowEmpty && s.empty()) Fail(expected);
  return s;
}

const ContentNode& ContentNode::Object() const {
  if (!IsObject()) Fail("an object");
  return *this;
}

std::string ContentNode::OneOf(std::span<const std::string_view> words) const {
  std::vector<std::pair<std::string_view, std::string_view>> choices;
  choices.reserve(words.size());
  // Pairs each word with itself so the general OneOf can do the matching and word the error.
  for (std::string_view w : words) choices.emplace_back(w, w);
  return std::string(OneOf<std::string_view>(choices));
}

// nlohmann's object keeps its fields sorted by name, so the order is the names' byte order.
std::vector<std::pair<std::string, ContentNode>> ContentNode::Members() const {
  Object();
  std::vector<std::pair<std::string, ContentNode>> out;
  out.reserve(J(value_).size());
  for (const auto& [key, value] : J(value_).items())
    out.emplace_back(key, ContentNode(doc_, &value, Child(path_, key)));
  return out;
}

// Throws at the first field not listed, by name order, with that field's path. This catches a
// misspelt optional field, which the Or readers would otherwise pass over by using their fallback.
const ContentNode& ContentNode::OnlyFields(std::initializer_list<std::string_view> known) const {
  Object();
  for (const auto& [key, value] : J(value_).items()) {
    bool listed = false;
    for (std::string_view k : known) listed = listed || k == key;
    if (listed) continue;
    std::string names;
    for (std::string_view k : known) names += (names.empty() ? "" : ", ") + std::string(k);
    ContentNode(doc_, &value, Child(path_, key)).Fail("one of the fields " + names);
  }
  return *this;
}

// A maxCount of -1 cast to size_t means no upper limit. The expected text follows the bounds: (2,
// 2) reads "a list of 2 entries", (1, 3) "a list of 1 to 3 entries".
std::vector<ContentNode> ContentNode::List(std::size_t minCount, std::size_t maxCount) const {
  std::string expected = "a list";
  if (minCount > 0 && maxCount == static_cast<std::size_t>(-1))
    expected += " of at least " + std::to_string(minCount) + " entries";
  else if (maxCount != static_cast<std::size_t>(-1))
    expected += minCount == maxCount
                    ? " of " + std::to_string(minCount) + " entries"
                    : " of " + std::to_string(minCount) + " to " + std::to_string(maxCount) + " entries";
  if (!IsList()) Fail(expected);
  const std::size_t n = J(value_).size();
  if (n < minCount || n > maxCount) Fail(expected + ", found " + std::to_string(n));
  std::vector<ContentNode> out;
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i)
    out.push_back(ContentNode(doc_, &J(value_)[i], path_ + "[" + std::to_string(i) + "]"));
  return out;
}

std::vector<int> ContentNode::Wholes(int min, int max, std::size_t minCount) const {
  std::vector<int> out;
  // Entries are read through their own nodes, so an error names the index, as in "levels[3]".
  for (const ContentNode& n : List(minCount)) out.push_back(n.Whole(min, max));
  return out;
}

std::vector<std::string> ContentNode::Texts(std::size_t minCount, bool allowEmpty) const {
  std::vector<std::string> out;
  for (const ContentNode& n : List(minCount)) out.push_back(n.Text(allowEmpty));
  return out;
}

// The fallback stands in for an absent field alone; one that is present with a wrong type or range
// still throws. The fallback itself is not checked against min and max.
int ContentNode::WholeOr(std::string_view key, int fallback, int min, int max) const {
  return Has(key) ? (*this)[key].Whole(min, max) : fallback;
}
float ContentNode::NumberOr(std::string_view key, float fallback, float min, float max) const {
  return Has(key) ? (*this)[key].Number(min, max) : fallback;
}
bool ContentNode::FlagOr(std::string_view key, bool fallback) const {
  return Has(key) ? (*this)[key].Flag() : fallback;
}
std::string ContentNode::TextOr(std::string_view key, std::string fallback) const {
  // An empty text is accepted and does not bring in the fallback.
  return Has(key) ? (*this)[key].Text(true) : fallback;
}

}  // namespace kw
