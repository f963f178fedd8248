/*
 * Converts a GameData record to and from the XML layout of a data contract. DataToXML sets up the
 * root with its namespaces and lets Writer append the members in a fixed order. XMLToData parses
 * the text, checks the root, then looks each child up in the FieldReaders table, whose entries
 * call the Parse functions. Elements are matched by namespace and local name, not by prefix, and
 * content that breaks the format raises DataContractXmlError through Fail. A new member needs both
 * a Writer call and a table entry.
 */
#include "data/DataContractXml.h"

#include <charconv>
#include <functional>
#include <limits>
#include <pugixml.hpp>
#include <sstream>
#include <string_view>
#include <unordered_map>

namespace wobu::StringExtensions {
namespace {

// Prefixes the writer declares; the reader resolves whatever prefixes a text uses.
constexpr const char* kArraysPrefix = "d2p1";

// ---- writing ----

class Writer {
 public:
  // xml_node is a light handle into the document, so the pugi::xml_document must outlive the
  // Writer. Each method appends one child to the root, which makes call order the order of the
  // output.
  explicit Writer(pugi::xml_node root) : root_(root) {}

  // Taking int64_t lets one method serve both the 32-bit and the 64-bit members without loss.
  void Int(const char* name, int64_t value) { root_.append_child(name).text().set(std::to_string(value).c_str()); }
  void Bool(const char* name, bool value) { root_.append_child(name).text().set(value ? "true" : "false"); }
  void String(const char* name, const std::optional<std::string>& value) {
    pugi::xml_node node = root_.append_child(name);
    // An absent value and an empty string must stay distinct: the first is marked nil, the second
    // is an element with no text. ParseString turns them back into nullopt and "".
    if (!value) {
      Nil(node);
      return;
    }
    if (!value->empty()) node.text().set(value->c_str());
  }
  // Writes one prefixed element per value, so 3 and 5 with itemName "int" become d2p1:int elements
  // holding 3 and 5. An empty vector still creates the element, without nil, and reads back as
  // empty and not as absent.
  template <class T>
  void Array(const char* name, const char* itemName, const std::optional<std::vector<T>>& value) {
    pugi::xml_node node = root_.append_child(name);
    if (!value) {
      Nil(node);
      return;
    }
    // The prefix has to be declared on this element because the items below use it and the root
    // does not declare it.
    node.append_attribute((std::string("xmlns:") + kArraysPrefix).c_str()) = ArraysNamespace;
    const std::string item = std::string(kArraysPrefix) + ":" + itemName;
    for (T v : *value) node.append_child(item.c_str()).text().set(std::to_string(v).c_str());
  }
  void Pairs(const char* name, const std::optional<std::vector<KeyValueOfintint>>& value) {
    pugi::xml_node node = root_.append_child(name);
    if (!value) {
      Nil(node);
      return;
    }
    for (const auto& pair : *value) {
      // These elements carry no prefix, so they inherit the root's default namespace, which is the
      // one ParsePairs requires of them.
      pugi::xml_node p = node.append_child("KeyValueOfintint");
      p.append_child("Key").text().set(std::to_string(pair.Key).c_str());
      p.append_child("Value").text().set(std::to_string(pair.Value).c_str());
    }
  }

 private:
  // Relies on the prefix i being declared on the root, which DataToXML does before it creates the
  // Writer.
  static void Nil(pugi::xml_node node) { node.append_attribute("i:nil") = "true"; }
  pugi::xml_node root_;
};

struct StringSink : pugi::xml_writer {
  std::string text;
  // pugixml may deliver the output in several chunks, so each call appends.
  void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

// ---- reading ----

[[noreturn]] void Fail(const std::string& what) { throw DataContractXmlError(what); }

// The result is a view into the given name and is valid only as long as that text. "d2p1:int"
// gives "int", and a name without a colon is returned whole.
std::string_view LocalName(const char* qualified) {
  std::string_view name(qualified);
  const size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Gives "d2p1" for "d2p1:int" and an empty view for an unprefixed name, which ResolvePrefix takes
// to mean the default namespace.
std::string_view Prefix(const char* qualified) {
  std::string_view name(qualified);
  const size_t colon = name.find(':');
  return colon == std::string_view::npos ? std::string_view() : name.substr(0, colon);
}

// The namespace a prefix stands for at `node` (the default namespace for an empty prefix).
std::string_view ResolvePrefix(pugi::xml_node node, std::string_view prefix) {
  // The XML namespaces standard binds this prefix without any declaration, so the search below
  // would not find it.
  if (prefix == "xml") return "http://www.w3.org/XML/1998/namespace";
  const std::string attributeName = prefix.empty() ? std::string("xmlns") : "xmlns:" + std::string(prefix);
  // Walking from the node towards the root makes the nearest declaration win, as XML scoping
  // demands. The loop ends at the document node, which is not an element.
  for (pugi::xml_node n = node; n && n.type() == pugi::node_element; n = n.parent()) {
    if (pugi::xml_attribute a = n.attribute(attributeName.c_str())) return a.value();
  }
  // An undeclared prefix is an error, but an unprefixed name with no default declaration is simply
  // in no namespace.
  if (!prefix.empty()) Fail("undeclared namespace prefix '" + std::string(prefix) + "'");
  return {};
}

// The local name is compared first, so the prefix of an element with another name is not resolved
// here and cannot raise an error.
bool IsElement(pugi::xml_node node, std::string_view ns, std::string_view local) {
  return LocalName(node.name()) == local && ResolvePrefix(node, Prefix(node.name())) == ns;
}

// Looks for nil in the schema-instance namespace under whatever prefix the text uses. A missing
// attribute means not nil, and a value outside the four boolean spellings is an error.
bool IsNil(pugi::xml_node node) {
  for (pugi::xml_attribute a : node.attributes()) {
    const std::string_view prefix = Prefix(a.name());
    // Unprefixed attributes belong to no namespace, and xmlns:nil would be a declaration of a
    // prefix called nil, so neither can be the marker.
    if (prefix.empty() || prefix == "xmlns" || LocalName(a.name()) != "nil") continue;
    if (ResolvePrefix(node, prefix) != SchemaInstanceNamespace) continue;
    const std::string_view v = a.value();
    if (v == "true" || v == "1") return true;
    if (v == "false" || v == "0") return false;
    Fail(std::string("bad nil value '") + a.value() + "' on " + node.name());
  }
  return false;
}

// Joins the text and CDATA pieces in document order, since one value may be split among several
// nodes. A nested element is an error and is not silently dropped.
std::string TextOf(pugi::xml_node node) {
  std::string text;
  for (pugi::xml_node c : node.children()) {
    if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) text += c.value();
    else if (c.type() == pugi::node_element) Fail(std::string("unexpected element inside ") + node.name());
  }
  return text;
}

// Strips just the four characters XML counts as white space. The result is a view, so callers keep
// the string it came from alive while they use it.
std::string_view TrimXml(std::string_view s) {
  auto ws = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && ws(s.front())) s.remove_prefix(1);
  while (!s.empty() && ws(s.back())) s.remove_suffix(1);
  return s;
}

// Reads a whole number of type T, allowing white space around it: " +42 " gives 42. Nil, empty,
// non-numeric and out-of-range content all fail, so a value is never clipped to fit.
template <class T>
T ParseInteger(pugi::xml_node node) {
  if (IsNil(node)) Fail(std::string(node.name()) + " cannot be nil");
  const std::string text = TextOf(node);
  std::string_view s = TrimXml(text);
  // from_chars does not accept a leading plus sign, so it is removed first.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  T value{};
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // from_chars stops quietly at the first character it cannot use, so "12x" would pass as 12
  // without the check on end. Overflow shows up in ec.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size())
    Fail("'" + text + "' is not a valid " + (sizeof(T) == 8 ? "long" : "int") + " for " + node.name());
  return value;
}

// Accepts exactly true, false, 1 and 0 after trimming; the comparison is case-sensitive, so "True"
// fails.
bool ParseBool(pugi::xml_node node) {
  if (IsNil(node)) Fail(std::string(node.name()) + " cannot be nil");
  const std::string text = TextOf(node);
  const std::string_view s = TrimXml(text);
  if (s == "true" || s == "1") return true;
  if (s == "false" || s == "0") return false;
  Fail("'" + text + "' is not a valid boolean for " + node.name());
}

// The text is not trimmed, because white space in a string member is part of its value.
std::optional<std::string> ParseString(pugi::xml_node node) {
  if (IsNil(node)) return std::nullopt;
  return TextOf(node);
}

// Nil gives nullopt, while an element without items gives an empty vector, the same distinction
// Writer makes. Single items cannot be nil, since ParseInteger rejects that.
template <class T>
std::optional<std::vector<T>> ParseArray(pugi::xml_node node, std::string_view itemName) {
  if (IsNil(node)) return std::nullopt;
  std::vector<T> items;
  for (pugi::xml_node c : node.children()) {
    if (c.type() == pugi::node_pcdata) {
      // White space between items is harmless layout; other text means the content is not a list.
      if (!TrimXml(c.value()).empty()) Fail(std::string("unexpected text inside ") + node.name());
      continue;
    }
    if (c.type() != pugi::node_element) continue;
    // An item in another namespace, or "long" where "int" is expected, fails the load and is not
    // skipped.
    if (!IsElement(c, ArraysNamespace, itemName))
      Fail(std::string("unexpected element ") + c.name() + " in " + node.name());
    items.push_back(ParseInteger<T>(c));
  }
  return items;
}

// Reads the list that Writer::Pairs produces, with the same split between nil and empty as
// ParseArray. Pairs keep their document order, and equal keys are not merged.
std::optional<std::vector<KeyValueOfintint>> ParsePairs(pugi::xml_node node) {
  if (IsNil(node)) return std::nullopt;
  std::vector<KeyValueOfintint> pairs;
  for (pugi::xml_node c : node.children()) {
    if (c.type() == pugi::node_pcdata) {
      if (!TrimXml(c.value()).empty()) Fail(std::string("unexpected text inside ") + node.name());
      continue;
    }
    if (c.type() != pugi::node_element) continue;
    if (!IsElement(c, DataContractNamespace, "KeyValueOfintint"))
      Fail(std::string("unexpected element ") + c.name() + " in " + node.name());
    KeyValueOfintint pair;
    // The flags let Key and Value come in either order but only once each: a second Key matches
    // neither branch and ends in Fail.
    bool hasKey = false, hasValue = false;
    for (pugi::xml_node f : c.children()) {
      if (f.type() != pugi::node_element) continue;
      if (!hasKey && IsElement(f, DataContractNamespace, "Key")) {
        pair.Key = ParseInteger<int32_t>(f);
        hasKey = true;
      } else if (!hasValue && IsElement(f, DataContractNamespace, "Value")) {
        pair.Value = ParseInteger<int32_t>(f);
        hasValue = true;
      } else {
        Fail(std::string("unexpected element ") + f.name() + " in KeyValueOfintint");
      }
    }
    pairs.push_back(pair);
  }
  return pairs;
}

using FieldReader = std::function<void(GameData&, pugi::xml_node)>;

// Maps each member's element name to the code that parses it into the record. The table is built
// once, on first use, and its string_view keys are sound because they point at string literals.
const std::unordered_map<std::string_view, FieldReader>& FieldReaders() {
  static const std::unordered_map<std::string_view, FieldReader> readers = {
      {"adCount", [](GameData& d, pugi::xml_node n) { d.adCount = ParseInteger<int32_t>(n); }},
      {"avatarId", [](GameData& d, pugi::xml_node n) { d.avatarId = ParseInteger<int32_t>(n); }},
      {"avatarIdArray", [](GameData& d, pugi::xml_node n) { d.avatarIdArray = ParseArray<int32_t>(n, "int"); }},
      {"avatarIdArrayShowed",
       [](GameData& d, pugi::xml_node n) { d.avatarIdArrayShowed = ParseArray<int32_t>(n, "int"); }},
      {"backgroundId", [](GameData& d, pugi::xml_node n) { d.backgroundId = ParseInteger<int32_t>(n); }},
      {"beginPlayTime", [](GameData& d, pugi::xml_node n) { d.beginPlayTime = ParseInteger<int64_t>(n); }},
      {"dailyLoginCount", [](GameData& d, pugi::xml_node n) { d.dailyLoginCount = ParseInteger<int32_t>(n); }},
      {"eggsAvatarArray", [](GameData& d, pugi::xml_node n) { d.eggsAvatarArray = ParseArray<int32_t>(n, "int"); }},
      {"gachaCount", [](GameData& d, pugi::xml_node n) { d.gachaCount = ParseInteger<int32_t>(n); }},
      {"gravityHighScore", [](GameData& d, pugi::xml_node n) { d.gravityHighScore = ParseInteger<int32_t>(n); }},
      {"gravityPlayCount", [](GameData& d, pugi::xml_node n) { d.gravityPlayCount = ParseInteger<int32_t>(n); }},
      {"highScore", [](GameData& d, pugi::xml_node n) { d.highScore = ParseInteger<int32_t>(n); }},
      {"isRandomAvatar", [](GameData& d, pugi::xml_node n) { d.isRandomAvatar = ParseBool(n); }},
      {"isRandomBackground", [](GameData& d, pugi::xml_node n) { d.isRandomBackground = ParseBool(n); }},
      {"isRandomPet", [](GameData& d, pugi::xml_node n) { d.isRandomPet = ParseBool(n); }},
      {"lastAdRewardTimeArray",
       [](GameData& d, pugi::xml_node n) { d.lastAdRewardTimeArray = ParseArray<int64_t>(n, "long"); }},
      {"lastPlayTime", [](GameData& d, pugi::xml_node n) { d.lastPlayTime = ParseInteger<int64_t>(n); }},
      {"lastPlayedVersion", [](GameData& d, pugi::xml_node n) { d.lastPlayedVersion = ParseString(n); }},
      {"missionClearedArray",
       [](GameData& d, pugi::xml_node n) { d.missionClearedArray = ParseArray<int32_t>(n, "int"); }},
      {"missionFailedCountArray", [](GameData& d, pugi::xml_node n) { d.missionFailedCountArray = ParsePairs(n); }},
      {"newAvatarIdArray", [](GameData& d, pugi::xml_node n) { d.newAvatarIdArray = ParseArray<int32_t>(n, "int"); }},
      {"newEggsAvatarIdArray",
       [](GameData& d, pugi::xml_node n) { d.newEggsAvatarIdArray = ParseArray<int32_t>(n, "int"); }},
      {"petId", [](GameData& d, pugi::xml_node n) { d.petId = ParseInteger<int32_t>(n); }},
      {"playCount", [](GameData& d, pugi::xml_node n) { d.playCount = ParseInteger<int32_t>(n); }},
      {"point", [](GameData& d, pugi::xml_node n) { d.point = ParseInteger<int32_t>(n); }},
      {"totalScore", [](GameData& d, pugi::xml_node n) { d.totalScore = ParseInteger<int32_t>(n); }},
  };
  return readers;
}

}  // namespace

// Integer, bool and string members become direct text, arrays and pairs become nested elements,
// and optional members without a value are marked nil and not left out.
std::string DataToXML(const GameData& data, bool /*isShorten*/) {
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("GameData");
  // Both declarations belong on the root: nil markers below use the prefix i, and unprefixed
  // members take the default namespace that XMLToData checks.
  root.append_attribute("xmlns:i") = SchemaInstanceNamespace;
  root.append_attribute("xmlns") = DataContractNamespace;
  Writer w(root);
  // Ordinal (character-code) order of the field names.
  w.Int("adCount", data.adCount);
  w.Int("avatarId", data.avatarId);
  w.Array("avatarIdArray", "int", data.avatarIdArray);
  w.Array("avatarIdArrayShowed", "int", data.avatarIdArrayShowed);
  w.Int("backgroundId", data.backgroundId);
  w.Int("beginPlayTime", data.beginPlayTime);
  w.Int("dailyLoginCount", data.dailyLoginCount);
  w.Array("eggsAvatarArray", "int", data.eggsAvatarArray);
  w.Int("gachaCount", data.gachaCount);
  w.Int("gravityHighScore", data.gravityHighScore);
  w.Int("gravityPlayCount", data.gravityPlayCount);
  w.Int("highScore", data.highScore);
  w.Bool("isRandomAvatar", data.isRandomAvatar);
  w.Bool("isRandomBackground", data.isRandomBackground);
  w.Bool("isRandomPet", data.isRandomPet);
  w.Array("lastAdRewardTimeArray", "long", data.lastAdRewardTimeArray);
  // Upper-case letters sort before lower-case ones by character code, so lastPlayTime precedes
  // lastPlayedVersion.
  w.Int("lastPlayTime", data.lastPlayTime);
  w.String("lastPlayedVersion", data.lastPlayedVersion);
  w.Array("missionClearedArray", "int", data.missionClearedArray);
  w.Pairs("missionFailedCountArray", data.missionFailedCountArray);
  w.Array("newAvatarIdArray", "int", data.newAvatarIdArray);
  w.Array("newEggsAvatarIdArray", "int", data.newEggsAvatarIdArray);
  w.Int("petId", data.petId);
  w.Int("playCount", data.playCount);
  w.Int("point", data.point);
  w.Int("totalScore", data.totalScore);
  StringSink sink;
  // Raw format adds no indentation or line breaks, and the XML declaration is left out, so the
  // text begins with the root element.
  doc.save(sink, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
  return sink.text;
}

// Strict about structure and values but tolerant of unknown members. The record is built in a
// local variable, so when an exception is thrown the caller gets no half-filled result.
template <>
GameData XMLToData<GameData>(const std::string& xml) {
  pugi::xml_document doc;
  // parse_default alone would drop text made up only of white space. The added flag keeps it where
  // it is an element's sole content, so a string member holding just a space survives.
  const pugi::xml_parse_result parsed =
      doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
  if (!parsed) {
    std::ostringstream what;
    what << "malformed XML at offset " << parsed.offset << ": " << parsed.description();
    Fail(what.str());
  }
  pugi::xml_node root;
  for (pugi::xml_node c : doc.children()) {
    // White space may surround the root, and nodes such as comments are passed over; other text or
    // a second element is an error.
    if (c.type() == pugi::node_pcdata && TrimXml(c.value()).empty()) continue;
    if (c.type() != pugi::node_element) {
      if (c.type() == pugi::node_pcdata) Fail("text outside the root element");
      continue;
    }
    if (root) Fail("more than one root element");
    root = c;
  }
  if (!root) Fail("no root element");
  // Checking the namespace as well as the name rejects a GameData element that belongs to some
  // other format.
  if (!IsElement(root, DataContractNamespace, "GameData"))
    Fail(std::string("expected the element GameData of namespace ") + DataContractNamespace + ", found " +
         root.name());

  // Members missing from the XML keep the values this constructor gives them.
  GameData data{GameData::ZeroTag{}};
  const auto& readers = FieldReaders();
  // Keys are taken from the readers table, not from the parsed names.
  std::unordered_map<std::string_view, bool> seen;
  for (pugi::xml_node c : root.children()) {
    if (c.type() == pugi::node_pcdata) {
      if (!TrimXml(c.value()).empty()) Fail("unexpected text inside GameData");
      continue;
    }
    if (c.type() != pugi::node_element) continue;
    const std::string_view local = LocalName(c.name());
    // Children from other namespaces are ignored, though an undeclared prefix still raises an
    // error inside ResolvePrefix.
    if (ResolvePrefix(c, Prefix(c.name())) != DataContractNamespace) continue;
    auto it = readers.find(local);
    // Unknown members are skipped, and a member given twice keeps its first value.
    if (it == readers.end() || seen[it->first]) continue;
    // Later copies of a member are skipped before parsing, so a malformed duplicate does not fail
    // the load.
    seen[it->first] = true;
    it->second(data, c);
  }
  return data;
}

}  // namespace wobu::StringExtensions
