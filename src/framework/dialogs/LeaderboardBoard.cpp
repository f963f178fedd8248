/*
 * Fills the platform board when it starts and takes it down again. The close button and the back
 * key both go through back_ to Leave, which plays the closing motion; its OnHided event destroys
 * the object.
 */
#include "framework/dialogs/LeaderboardBoard.h"

#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "framework/localization/LanguageManager.h"
#include "framework/widgets/UiWords.h"
#include "services/leaderboard/SocialPlatform.h"

namespace wobu {
namespace {
constexpr int kPlayerId = 10917;
}

LeaderboardBoard::LeaderboardBoard() { RegisterAnimationEvent("OnHided", [this] { OnHided(); }); }

void LeaderboardBoard::Start() {
  if (animator && animator->gameObject() != gameObject()) {
    animator->AddEventHandler("OnHided", [self = Ref<LeaderboardBoard>(this)](const AnimationEvent&) {
      if (self) self->OnHided();
    });
  }
  const int64_t best = SocialPlatform::bestReportedScore();
  // Exactly one of the two shows: a best of 0 gives the note, a best of 1 the entry.
  if (entry) entry->SetActive(best > 0);
  if (emptyNote) emptyNote->SetActive(best <= 0);
  const std::string& name = SocialPlatform::playerName();
  if (nameText) nameText->SetText(name.empty() ? UiWords::Get(kPlayerId) : name);
  if (scoreText) {
    LanguageManager* words = LanguageManager::Loaded();
    scoreText->SetText(words ? words->ToLocalizeInt(InfiniteFloat(static_cast<uint64_t>(best))) : std::to_string(best));
  }
  Ref<LeaderboardBoard> self = this;
  back_.Push(this, [self] {
    if (self) self->Leave();
  });
}

void LeaderboardBoard::Close() { back_.Close(); }

void LeaderboardBoard::Leave() {
  if (closing_) return;
  closing_ = true;
  // An animator that is not running would never send OnHided, so the board is then removed at
  // once.
  if (animator && animator->isActiveAndEnabled()) {
    animator->SetTrigger("Hide");
    return;
  }
  OnHided();
}

void LeaderboardBoard::OnHided() { Destroy(gameObject()); }

}  // namespace wobu
