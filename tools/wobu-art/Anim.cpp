/*
 * Builds animation clips and the state machine that plays them, then writes both as one JSON
 * document. Curves and events gather in a Clip; Controller::State turns that clip into JSON at
 * once and appends a state that refers to it by name. A clip's keys and events, and the
 * controller's rest values, must therefore be in place before State is called, since later changes
 * don't reach the stored JSON.
 */
#include "Anim.h"

#include <algorithm>
#include <cmath>

#include "Svg.h"

namespace wobu::art {

using json = nlohmann::json;

namespace {
// Short numbers in the files (floats print with all their digits otherwise).
double N(float v) { return std::round(static_cast<double>(v) * 10000.0) / 10000.0; }
}  // namespace

Clip& Clip::K(const std::string& path, const std::string& property, Keys keys, const char* interpolation) {
  for (auto& c : curves_) {
    // Path and property together identify a curve, so a repeated call replaces the earlier keys
    // and interpolation instead of merging them.
    if (c.path == path && c.property == property) {
      c.keys = std::move(keys);
      c.interpolation = interpolation;
      return *this;
    }
  }
  curves_.push_back({path, property, std::move(keys), interpolation});
  return *this;
}

Clip& Clip::Event(float time, const std::string& function) {
  events_.emplace_back(time, function);
  return *this;
}

json Clip::ToJson(const std::vector<Rest>& rest) const {
  json c = json::object();
  // Rounding happens in double: 0.1f widens to about 0.1000000015, and N brings it back to 0.1.
  c["length"] = N(length_);
  if (loop_) c["loop"] = true;
  json curves = json::array();
  auto put = [&](const std::string& path, const std::string& property, const Keys& keys, const std::string& interp) {
    json keyList = json::array();
    for (const auto& [t, v] : keys) keyList.push_back({N(t), N(v)});
    curves.push_back({{"path", path}, {"property", property}, {"interpolation", interp}, {"keys", keyList}});
  };
  for (const auto& cv : curves_) put(cv.path, cv.property, cv.keys, cv.interpolation);
  for (const auto& r : rest) {
    const bool has = std::any_of(curves_.begin(), curves_.end(),
                                 [&](const Curve& cv) { return cv.path == r.path && cv.property == r.property; });
    // A rest property the clip doesn't animate gets a single key at time 0, so the clip still
    // states its value. With a rest value of 1 for "active" and no such curve, the keys become
    // [[0, 1]] with constant interpolation.
    if (!has) put(r.path, r.property, {{0.0f, r.value}}, r.property == "active" ? "constant" : "linear");
  }
  c["curves"] = curves;
  if (!events_.empty()) {
    json ev = json::array();
    for (const auto& [t, f] : events_) ev.push_back({{"time", N(t)}, {"function", f}});
    c["events"] = ev;
  }
  return c;
}

json TransitionJson(const Transition& t) {
  json j = {{"to", t.to}, {"duration", N(t.duration)}};
  if (!t.conditions.empty()) j["conditions"] = t.conditions;
  // A negative exitTime means none and is left out; 0 is a real value and is written.
  if (t.exitTime >= 0) j["exitTime"] = N(t.exitTime);
  if (t.toSelf) j["canTransitionToSelf"] = true;
  return j;
}

Controller& Controller::Trigger(const std::string& name) {
  params_.push_back({{"name", name}, {"type", "trigger"}});
  return *this;
}
Controller& Controller::Bool(const std::string& name, bool value) {
  params_.push_back({{"name", name}, {"type", "bool"}, {"default", value}});
  return *this;
}
Controller& Controller::Int(const std::string& name, int value) {
  params_.push_back({{"name", name}, {"type", "int"}, {"default", value}});
  return *this;
}

Controller& Controller::State(const Clip& clip, std::vector<Transition> transitions, float speed) {
  clips_[clip.name()] = clip.ToJson(rest_);
  json s = {{"name", clip.name()}, {"clip", clip.name()}};
  if (speed != 1.0f) s["speed"] = N(speed);
  json tr = json::array();
  for (const auto& t : transitions) tr.push_back(TransitionJson(t));
  if (!tr.empty()) s["transitions"] = tr;
  states_.push_back(s);
  // The first state added becomes the default unless Default has already named one; a later
  // Default call still replaces it.
  if (default_.empty()) default_ = clip.name();
  return *this;
}

Controller& Controller::Any(Transition t) {
  any_.push_back(TransitionJson(t));
  return *this;
}

Controller& Controller::Default(const std::string& state) {
  default_ = state;
  return *this;
}

void Controller::Write(const std::string& root, const std::string& relative) const {
  json doc = {{"parameters", params_}, {"clips", clips_}, {"defaultState", default_}, {"states", states_}};
  if (!any_.empty()) doc["anyState"] = any_;
  WriteText(root, relative, doc.dump(1) + "\n");
}

}  // namespace wobu::art
