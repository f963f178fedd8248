#pragma once
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace wobu::art {

using Keys = std::vector<std::pair<float, float>>;

// One animated value at rest: every clip of a controller writes it (its own keys, or the rest
// value), so no state leaves a pose behind for the next one.
struct Rest {
  std::string path;
  std::string property;
  float value = 0;
};

// A clip being written: curves by path and property, events, length and looping.
class Clip {
 public:
  Clip(std::string name, float length, bool loop = false) : name_(std::move(name)), length_(length), loop_(loop) {}
  Clip& K(const std::string& path, const std::string& property, Keys keys, const char* interpolation = "smooth");
  // Discrete keys (active flags).
  Clip& Step(const std::string& path, const std::string& property, Keys keys) { return K(path, property, std::move(keys), "constant"); }
  Clip& Event(float time, const std::string& function);
  const std::string& name() const { return name_; }
  nlohmann::json ToJson(const std::vector<Rest>& rest) const;

 private:
  struct Curve {
    std::string path, property;
    Keys keys;
    std::string interpolation;
  };
  std::string name_;
  float length_;
  bool loop_;
  std::vector<Curve> curves_;
  std::vector<std::pair<float, std::string>> events_;
};

struct Transition {
  Transition(std::string t, std::vector<std::string> c, float exit = -1, float d = 0.04f, bool self = false)
      : to(std::move(t)), conditions(std::move(c)), exitTime(exit), duration(d), toSelf(self) {}
  std::string to;
  std::vector<std::string> conditions;
  float exitTime = -1;  // negative: no exit time
  float duration = 0.04f;
  bool toSelf = false;
};

// A controller: parameters, clips, states with their transitions, any-state transitions.
class Controller {
 public:
  Controller& Trigger(const std::string& name);
  Controller& Bool(const std::string& name, bool value = false);
  Controller& Int(const std::string& name, int value = 0);
  Controller& State(const Clip& clip, std::vector<Transition> transitions = {}, float speed = 1.0f);
  Controller& Any(Transition t);
  Controller& Default(const std::string& state);
  void SetRest(std::vector<Rest> rest) { rest_ = std::move(rest); }
  void Write(const std::string& root, const std::string& relative) const;
  // The names of the parameters (for the README and tests).
  const nlohmann::json& parameters() const { return params_; }

 private:
  nlohmann::json params_ = nlohmann::json::array();
  nlohmann::json clips_ = nlohmann::json::object();
  nlohmann::json states_ = nlohmann::json::array();
  nlohmann::json any_ = nlohmann::json::array();
  std::string default_;
  std::vector<Rest> rest_;
};

nlohmann::json TransitionJson(const Transition& t);

}  // namespace wobu::art
