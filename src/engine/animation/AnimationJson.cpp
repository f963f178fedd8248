/*
 * Builds curves, gradients, clips and animator controllers from parsed JSON documents. Malformed
 * entries are mostly skipped or given a default, with a line added to the caller's problem list,
 * so one bad key does not cost the whole asset. A controller reads its parameters first, then its
 * named clips, then its layers, whose states look their clips up among the named ones before
 * asking the loader. Clips written inside a controller or a state go through the same ParseClip as
 * separate ones.
 */
#include "engine/animation/AnimationJson.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace wobu {
namespace {

using nlohmann::json;

// The match is case-sensitive. An empty result lets the caller report the text and keep the
// interpolation it already had.
std::optional<KeyInterpolation> ParseInterpolation(const std::string& text) {
  if (text == "smooth") return KeyInterpolation::Smooth;
  if (text == "linear") return KeyInterpolation::Linear;
  if (text == "constant" || text == "step") return KeyInterpolation::Constant;
  return std::nullopt;
}

// Booleans count as 1 and 0, so the keys of a flag can be written as [0.5, true]. Text, null,
// lists and objects give the fallback.
float Number(const json& v, float fallback = 0.0f) {
  if (v.is_number()) return v.get<float>();
  if (v.is_boolean()) return v.get<bool>() ? 1.0f : 0.0f;
  return fallback;
}

// Strips spaces and tabs only; a string of nothing else becomes empty.
std::string Trim(std::string s) {
  const auto a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return {};
  const auto b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

}  // namespace

// A key is either a list, [time, value] or [time, value, in, out], or an object with at least
// "time". The interpolation passed in applies to keys that don't name their own. Keys may come in
// any order.
AnimationCurve AnimationJson::ParseCurve(const json& keys, KeyInterpolation interpolation,
                                         std::vector<std::string>& problems) {
  std::vector<Keyframe> out;
  std::vector<bool> hasTangents;
  if (!keys.is_array()) {
    problems.push_back("keys are not a list");
    return {};
  }
  for (const auto& k : keys) {
    Keyframe key;
    key.interpolation = interpolation;
    bool tangents = false;
    if (k.is_array() && k.size() >= 2 && k[0].is_number()) {
      key.time = k[0].get<float>();
      key.value = Number(k[1]);
      // Tangents count only as a pair of numbers; a list of three elements is read as time and
      // value alone.
      if (k.size() >= 4 && k[2].is_number() && k[3].is_number()) {
        key.inTangent = k[2].get<float>();
        key.outTangent = k[3].get<float>();
        tangents = true;
      }
    } else if (k.is_object() && k.contains("time")) {
      key.time = Number(k["time"]);
      key.value = Number(k.value("value", json(0.0f)));
      // Naming one tangent is enough to make both explicit: the one left out is 0 and is not
      // derived from the neighbours.
      if (k.contains("in") || k.contains("out")) {
        key.inTangent = Number(k.value("in", json(0.0f)));
        key.outTangent = Number(k.value("out", json(0.0f)));
        tangents = true;
      }
      if (k.contains("interpolation")) {
        if (auto i = ParseInterpolation(k["interpolation"].get<std::string>()))
          key.interpolation = *i;
        else
          problems.push_back("unknown interpolation " + k["interpolation"].dump());
      }
    } else {
      problems.push_back("malformed key " + k.dump());
      continue;
    }
    out.push_back(key);
    hasTangents.push_back(tangents);
  }
  // Sort with the tangent flags, then give smooth keys without tangents their neighbours' slope.
  std::vector<size_t> order(out.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Sorting indices lets the keys and their flags be moved by the same order: times 1, 0, 0.5 give
  // 1, 2, 0. The sort is stable, so keys at the same time stay as written.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return out[a].time < out[b].time; });
  std::vector<Keyframe> sorted;
  std::vector<bool> sortedTangents;
  for (size_t i : order) {
    sorted.push_back(out[i]);
    sortedTangents.push_back(hasTangents[i]);
  }
  // The keys are already in order, so the stable sort in the constructor moves nothing and index i
  // means the same key in both lists. Slopes come from times and values only, so explicit tangents
  // nearby don't affect them.
  AnimationCurve automatic(sorted);
  automatic.SmoothTangents();
  for (size_t i = 0; i < sorted.size(); ++i) {
    if (!sortedTangents[i]) {
      sorted[i].inTangent = automatic.keys()[i].inTangent;
      sorted[i].outTangent = automatic.keys()[i].outTangent;
    }
  }
  return AnimationCurve(std::move(sorted));
}

Gradient AnimationJson::ParseGradient(const json& doc, std::vector<std::string>& problems) {
  std::vector<GradientColorKey> colors;
  std::vector<GradientAlphaKey> alphas;
  if (doc.contains("colors")) {
    for (const auto& k : doc["colors"]) {
      if (!k.is_array() || k.size() < 2 || !k[0].is_number() || !k[1].is_string()) {
        problems.push_back("malformed colour key " + k.dump());
        continue;
      }
      // The document writes the position first, while the key structs take the colour or alpha
      // first, so the two swap places here and below.
      colors.push_back({Color::FromHex(k[1].get<std::string>().c_str()), k[0].get<float>()});
    }
  }
  if (doc.contains("alphas")) {
    for (const auto& k : doc["alphas"]) {
      if (!k.is_array() || k.size() < 2 || !k[0].is_number() || !k[1].is_number()) {
        problems.push_back("malformed alpha key " + k.dump());
        continue;
      }
      alphas.push_back({k[1].get<float>(), k[0].get<float>()});
    }
  }
  Gradient g(std::move(colors), std::move(alphas));
  // Other mode texts are not reported and leave the gradient's mode as it was constructed.
  if (doc.value("mode", std::string("blend")) == "fixed") g.mode = GradientMode::Fixed;
  return g;
}

// Returns null only when the document is not an object. Unknown properties and malformed sprite
// keys or events are dropped, and the clip is returned with the rest.
std::shared_ptr<AnimationClip> AnimationJson::ParseClip(const json& doc, std::string name,
                                                        std::vector<std::string>& problems) {
  if (!doc.is_object()) {
    problems.push_back("clip " + name + " is not an object");
    return nullptr;
  }
  auto clip = std::make_shared<AnimationClip>();
  clip->name = doc.value("name", name);
  clip->loop = doc.value("loop", false);
  // A length that is not a number becomes -1, which the clip takes as unset, so its last key or
  // event decides.
  if (doc.contains("length")) clip->SetLength(Number(doc["length"], -1.0f));
  for (const auto& c : doc.value("curves", json::array())) {
    const std::string path = c.value("path", std::string());
    const std::string propertyText = c.value("property", std::string());
    const auto property = AnimationClip::ParseProperty(propertyText);
    if (!property) {
      problems.push_back("clip " + clip->name + ": unknown property \"" + propertyText + "\"");
      continue;
    }
    const json keys = c.value("keys", json::array());
    // Sprite keys carry an asset path instead of a number, so they bypass ParseCurve and take no
    // interpolation.
    if (*property == AnimatedProperty::Sprite) {
      std::vector<SpriteKeyframe> sprites;
      for (const auto& k : keys) {
        if (!k.is_array() || k.size() < 2 || !k[0].is_number() || !k[1].is_string()) {
          problems.push_back("clip " + clip->name + ": malformed sprite key " + k.dump());
          continue;
        }
        sprites.push_back({k[0].get<float>(), k[1].get<std::string>()});
      }
      // The curve is set even when none of its keys could be read; SpriteAt then gives an empty
      // string.
      clip->SetSpriteCurve(path, std::move(sprites));
      continue;
    }
    KeyInterpolation interpolation = KeyInterpolation::Smooth;
    if (c.contains("interpolation")) {
      if (auto i = ParseInterpolation(c["interpolation"].get<std::string>()))
        interpolation = *i;
      else
        problems.push_back("clip " + clip->name + ": unknown interpolation " + c["interpolation"].dump());
    }
    // A flag has no in-between.
    if (*property == AnimatedProperty::Active) interpolation = KeyInterpolation::Constant;
    AnimationCurve curve = ParseCurve(keys, interpolation, problems);
    // A key may have named its own interpolation, so the rule is applied again to the finished
    // curve. A linear run from 0 to 1 would otherwise turn the flag on halfway to the next key.
    if (*property == AnimatedProperty::Active) curve.SetInterpolation(KeyInterpolation::Constant);
    if (*property == AnimatedProperty::Float)
      clip->SetFloatCurve(path, propertyText, std::move(curve));
    else
      clip->SetCurve(path, *property, std::move(curve));
  }
  for (const auto& e : doc.value("events", json::array())) {
    if (!e.is_object() || !e.contains("function") || !e["function"].is_string()) {
      problems.push_back("clip " + clip->name + ": malformed event " + e.dump());
      continue;
    }
    AnimationEvent ev;
    // An event without a time fires at 0. The document's order matters only between events of
    // equal time, as AddEvent places each by time.
    ev.time = Number(e.value("time", json(0.0f)));
    ev.functionName = e["function"].get<std::string>();
    ev.stringParameter = e.value("string", std::string());
    ev.intParameter = e.value("int", 0);
    ev.floatParameter = e.value("float", 0.0f);
    clip->AddEvent(std::move(ev));
  }
  return clip;
}

// Reads a condition either as an object with parameter, mode and threshold or as a short text such
// as "speed > 3", "!grounded" or "jump". On false, out may already be partly filled, so the caller
// must discard it.
bool AnimationJson::ParseCondition(const json& doc, AnimatorCondition& out) {
  if (doc.is_object()) {
    out.parameter = doc.value("parameter", std::string());
    const std::string mode = doc.value("mode", std::string("If"));
    static const std::pair<const char*, AnimatorConditionMode> kModes[] = {
        {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
        {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};
    bool known = false;
    for (const auto& [text, m] : kModes) {
      if (mode == text) {
        out.mode = m;
        known = true;
      }
    }
    out.threshold = Number(doc.value("threshold", json(0.0f)));
    // An unknown mode leaves out.mode untouched, so only this result tells the caller that it was
    // not understood.
    return known && !out.parameter.empty();
  }
  if (!doc.is_string()) return false;
  const std::string text = Trim(doc.get<std::string>());
  static const std::pair<const char*, AnimatorConditionMode> kOps[] = {
      {"==", AnimatorConditionMode::Equals}, {"!=", AnimatorConditionMode::NotEqual},
      {">", AnimatorConditionMode::Greater}, {"<", AnimatorConditionMode::Less}};
  // Operators are tried in table order, not by their place in the text. There is no ">=": "hp >=
  // 3" matches ">" and leaves "= 3", which is not a number, so the condition is refused.
  for (const auto& [op, m] : kOps) {
    const auto at = text.find(op);
    if (at == std::string::npos) continue;
    out.parameter = Trim(text.substr(0, at));
    const std::string number = Trim(text.substr(at + std::string(op).size()));
    char* end = nullptr;
    out.threshold = std::strtof(number.c_str(), &end);
    out.mode = m;
    // The number has to reach the end of the text, so "hp > 3x" is refused, and so is "hp >" with
    // nothing after it.
    return !out.parameter.empty() && !number.empty() && end && *end == '\0';
  }
  // Texts with "!=" were dealt with above, so a leading "!" here is a negation: "! grounded" gives
  // IfNot on "grounded".
  if (!text.empty() && text[0] == '!') {
    out.mode = AnimatorConditionMode::IfNot;
    out.parameter = Trim(text.substr(1));
  } else {
    out.mode = AnimatorConditionMode::If;
    out.parameter = text;
  }
  // A space inside the name means the text was not a single parameter, as in "speed over 3".
  return !out.parameter.empty() && out.parameter.find(' ') == std::string::npos;
}

namespace {

void ParseTransition(const json& doc, AnimatorStateTransition& t, const std::string& where,
                     std::vector<std::string>& problems) {
  // A malformed condition is reported and left out; the transition keeps its remaining conditions.
  for (const auto& c : doc.value("conditions", json::array())) {
    AnimatorCondition condition;
    if (AnimationJson::ParseCondition(c, condition))
      t.conditions.push_back(condition);
    else
      problems.push_back(where + ": malformed condition " + c.dump());
  }
  // Writing an exit time switches it on by itself: {"exitTime": 0.9} gives true, and an empty
  // object gives false with the time at 1. An explicit "hasExitTime" overrides this.
  t.hasExitTime = doc.value("hasExitTime", doc.contains("exitTime"));
  // The first 1 stands in for a missing entry, the second for one that is not a number.
  t.exitTime = Number(doc.value("exitTime", json(1.0f)), 1.0f);
  t.duration = Number(doc.value("duration", json(0.0f)));
  t.hasFixedDuration = doc.value("fixedDuration", true);
  t.offset = Number(doc.value("offset", json(0.0f)));
  t.canTransitionToSelf = doc.value("canTransitionToSelf", false);
}

// Fills a layer that the controller has already added. The clips map must be complete by now,
// because the states refer to it by name.
void ParseLayer(const json& doc, AnimatorControllerLayer& layer, const std::map<std::string, std::shared_ptr<AnimationClip>>& clips,
                const AnimationJson::ClipLoader& loadClip, std::vector<std::string>& problems) {
  layer.defaultWeight = Number(doc.value("weight", json(1.0f)), 1.0f);
  layer.defaultState = doc.value("defaultState", std::string());
  for (const auto& s : doc.value("states", json::array())) {
    const std::string stateName = s.value("name", std::string());
    // Skipping the state also skips its clip and transitions.
    if (stateName.empty()) {
      problems.push_back("layer " + layer.name + ": a state without a name");
      continue;
    }
    std::shared_ptr<AnimationClip> motion;
    if (s.contains("clip")) {
      const json& c = s["clip"];
      if (c.is_object()) {
        // A clip written in place takes the state's name unless it has a name of its own.
        motion = AnimationJson::ParseClip(c, stateName, problems);
      } else if (c.is_string()) {
        const std::string ref = c.get<std::string>();
        // The controller's own clips win over an asset with the same reference, and the loader may
        // be empty.
        if (auto it = clips.find(ref); it != clips.end())
          motion = it->second;
        else if (loadClip)
          motion = loadClip(ref);
        // The state is still added, with no motion, so transitions that lead to it keep their
        // target.
        if (!motion) problems.push_back("state " + stateName + ": no clip " + ref);
      }
    }
    AnimatorState& state = layer.AddState(stateName, motion);
    state.speed = Number(s.value("speed", json(1.0f)), 1.0f);
    state.tag = s.value("tag", std::string());
    for (const auto& t : s.value("transitions", json::array())) {
      // The target is handed on as text with no lookup here, so it may name a state further down
      // the list.
      AnimatorStateTransition& tr = state.AddTransition(t.value("to", std::string()));
      ParseTransition(t, tr, "state " + stateName, problems);
    }
  }
  for (const auto& t : doc.value("anyState", json::array())) {
    AnimatorStateTransition& tr = layer.AddAnyStateTransition(t.value("to", std::string()));
    ParseTransition(t, tr, "any state of layer " + layer.name, problems);
  }
}

}  // namespace

// Returns null only when the document is not an object; otherwise the caller gets a controller and
// should read the problem list to learn what was left out.
std::shared_ptr<AnimatorController> AnimationJson::ParseController(const json& doc, std::string name,
                                                                   const ClipLoader& loadClip,
                                                                   std::vector<std::string>& problems) {
  if (!doc.is_object()) {
    problems.push_back("the controller is not an object");
    return nullptr;
  }
  auto controller = std::make_shared<AnimatorController>();
  controller->name = doc.value("name", name);
  for (const auto& p : doc.value("parameters", json::array())) {
    const std::string pname = p.value("name", std::string());
    const std::string type = p.value("type", std::string());
    // Stays unset only on the branch that skips the parameter, so it has a value whenever
    // AddParameter is reached.
    AnimatorControllerParameterType t;
    if (type == "trigger") t = AnimatorControllerParameterType::Trigger;
    else if (type == "bool") t = AnimatorControllerParameterType::Bool;
    else if (type == "int") t = AnimatorControllerParameterType::Int;
    else if (type == "float") t = AnimatorControllerParameterType::Float;
    else {
      problems.push_back("parameter " + pname + " has an unknown type \"" + type + "\"");
      continue;
    }
    if (pname.empty()) {
      problems.push_back("a parameter without a name");
      continue;
    }
    auto& param = controller->AddParameter(pname, t);
    if (p.contains("default")) {
      const json& d = p["default"];
      // One default fills all three forms, whatever the type: true gives true, 1 and 1, and 2.7
      // gives true, 2.7 and 2, as the conversion to int drops the fraction.
      param.defaultBool = d.is_boolean() ? d.get<bool>() : Number(d) != 0.0f;
      param.defaultFloat = Number(d);
      param.defaultInt = static_cast<int>(Number(d));
    }
  }
  // Read before the layers, whose states look clips up here. An entry is either a clip written in
  // place or a reference for the loader.
  std::map<std::string, std::shared_ptr<AnimationClip>> clips;
  if (doc.contains("clips")) {
    for (const auto& [clipName, c] : doc["clips"].items()) {
      std::shared_ptr<AnimationClip> clip;
      if (c.is_object())
        clip = ParseClip(c, clipName, problems);
      else if (c.is_string() && loadClip)
        clip = loadClip(c.get<std::string>());
      // A clip that failed is not stored, so a state naming it goes on to ask the loader for that
      // name.
      if (clip)
        clips[clipName] = clip;
      else
        problems.push_back("clip " + clipName + " could not be read");
    }
  }
  if (doc.contains("layers")) {
    for (const auto& l : doc["layers"]) {
      AnimatorControllerLayer& layer = controller->AddLayer(l.value("name", std::string("Base Layer")));
      ParseLayer(l, layer, clips, loadClip, problems);
    }
  } else {
    AnimatorControllerLayer& layer = controller->AddLayer("Base Layer");
    // Without "layers" the document itself serves as the single layer, so its states, default
    // state and any-state transitions stand at the top level.
    ParseLayer(doc, layer, clips, loadClip, problems);
  }
  return controller;
}

}  // namespace wobu
