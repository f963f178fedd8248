#pragma once
#include <cstddef>
#include <functional>

namespace wobu {

// The back key's entry of one pop-up that is not a dialog scene (an item panel, a notice): pushed
// when it opens, and taken off again only while it is still the top entry, so a pop-up that
// closes by itself never removes somebody else's entry.
class BackEntry {
 public:
  // Pushes `close` as the back key's action (nothing without a back-key manager).
  void Push(std::function<void()> close);
  // The close button: runs the entry through the stack when it is the top one (true), else
  // forgets it (false; the caller closes by itself).
  bool PopAndRun();
  // Takes the entry off without running it, when it is the top one.
  void Drop();
  // The entry ran (from the stack): it is no longer there.
  void Forget() { depth_ = 0; }
  bool pushed() const { return depth_ != 0; }

 private:
  bool OnTop() const;
  size_t depth_ = 0;
};

}  // namespace wobu
