/*
 * Registers scenes that show a stage, all but the first with one dialog or service screen opened
 * over it. Such a scene gives Preview an opening function; Preview builds the stage, creates the
 * scene switcher and hands the function to a PreviewOpener on the same object. The function runs
 * after registration has returned, so what it needs is captured by value. BuildStage takes its art
 * from the look catalogue and leaves just a camera when there is no look.
 */
#include "app/DialogPreviewScene.h"

#include "app/PreviewOpener.h"

#include <cerrno>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "collection/looks/LookBuilders.h"
#include "collection/looks/LookLibrary.h"
#include "collection/looks/StageArt.h"
#include "collection/looks/WobuArt.h"
#include "core/BehaviourExtensions.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/SceneManager.h"
#include "framework/dialogs/SaveFailedDialogManager.h"
#include "framework/localization/LanguageManager.h"
#include "framework/scenes/TransitionManager.h"
#include "services/HuvrenUtils.h"
#include "services/ads/HuvrenAdManager.h"
#include "services/leaderboard/GameCenterManager.h"
#include "services/links/ReviewView.h"
#include "services/localization/AdNotice.h"
#include "services/localization/LocalizationManager.h"

namespace wobu {
namespace {

GameObject* Place(const std::string& name, Vector3 at) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetLocalPosition(at);
  return go;
}

// The first stage as a run shows it: backdrop, table, a few blocks and the girl on top.
void BuildStage() {
  const auto names = LookLibrary::CatalogueNames(2);
  // An empty catalogue gives a null look, which is tested only after the camera exists, so the
  // dialog still has a camera without a stage.
  const StageLook* look = names.empty() ? nullptr : LookLibrary::Shared().Stage(names[0]);
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag(Camera::kMainCameraTag);
  cam->transform()->SetLocalPosition({0, 4.6f, -10});
  auto* camera = cam->AddComponent<Camera>();
  camera->SetOrthographicSize(6.67f);
  if (!look) return;
  camera->SetBackgroundColor(look->skyTop);
  // A child of the camera: local z 10 cancels the camera's -10 and puts the backdrop at world z 0.
  GameObject* backdrop = GameObject::Create("Backdrop", cam->transform());
  backdrop->transform()->SetLocalPosition({0, 0, 10});
  StageArt::BuildBackdrop(*backdrop, *look);
  StageArt::BuildTable(*Place("Table", {0, 0, 0}), *look);
  float top = 2;
  // Block 0 is skipped and at most three are placed, at heights 2, 4 and 6, which leaves the girl
  // at 8. A look with two blocks places one, and the girl stands at 4.
  for (size_t n = 1; n < look->blocks.size() && n <= 3; ++n) {
    GameObject* b = Place("Wobu_" + std::to_string(n + 1), {0, top, 0});
    WobuArt::BuildStageBlock(*b, *look, n, false);
    if (auto* g = b->GetComponent<SortingGroup>()) g->SetSortingOrder(static_cast<int>(n));
    top += 2;
  }
  GameObject* girl = Place("Girl", {0, top, 0});
  BuildAvatarRig(*girl, "wobu_girl");
  if (auto* g = girl->GetComponent<SortingGroup>()) g->SetSortingOrder(20);
}

// A null `open` becomes an empty function, so no opener is added and the stage stays as built.
void Preview(std::function<void()> open) {
  BuildStage();
  // The switcher every dialog loads through; it also loads the (empty) main screen.
  GameObject* switcher = GameObject::Create("TransitionManager");
  switcher->AddComponent<TransitionManager>();
  if (open) switcher->AddComponent<PreviewOpener>()->action = std::move(open);
}

}  // namespace

void RegisterDialogPreviewScenes(SceneManager& scenes) {
  scenes.Register("DialogPreview", [](Scene&) { Preview(nullptr); });
  scenes.Register("VideoAdPreview", [](Scene&) {
    Preview([] { HuvrenAdManager::Instance().ShowVideo([](HuvrenVideoStatus) {}, HuvrenVideoPlace("preview")); });
  });
  scenes.Register("InterstitialPreview", [](Scene&) {
    Preview([] { HuvrenAdManager::Instance().ShowInterstitial([](HuvrenIntersitialStatus) {}, ""); });
  });
  scenes.Register("NativeAdPreview", [](Scene&) {
    Preview([] { HuvrenAdManager::Instance().ShowNative(60, 420, 630, 260); });
  });
  scenes.Register("PopViewPreview", [](Scene&) {
    // The notice of a video that is not ready, in the game's language.
    Preview([] {
      // The language must be set before TextOf reads the notice. Without a loaded LanguageManager
      // the current one stays.
      if (LanguageManager* words = LanguageManager::Loaded())
        LocalizationManager::SetCurrentLanguage(words->languageDataType());
      HuvrenUtils::ShowPopView(nullptr, 0, AdNotice::TextOf(HuvrenVideoStatus::NOREADY).value_or(""), 1, 0);
    });
  });
  // The dialog for a full disk, and SaveFailedDialogPreview<Cause> for each other cause it names.
  struct Failure {
    const char* suffix;
    // Makes a new exception on each call, so a failure can be shown again.
    std::function<std::exception_ptr()> error;
  };
  // Wraps an errno value in a std::system_error. The generic category lets it compare equal to the
  // matching std::errc, such as ENOSPC with no_space_on_device.
  auto io = [](int code) {
    return [code] { return std::make_exception_ptr(std::system_error(code, std::generic_category(), "write")); };
  };
  const Failure failures[] = {
      {"", io(ENOSPC)},
      {"ReadOnly", io(EROFS)},
      {"NoPermission", io(EACCES)},
      {"FolderMissing", io(ENOENT)},
      {"UnreadableCopy", [] { return std::make_exception_ptr(GameDataUnreadableError("not read")); }},
      {"Other", io(EIO)},
  };
  for (const Failure& f : failures) {
    // The function is copied out because `failures` is a local array, gone by the time the scene
    // is built.
    scenes.Register(std::string("SaveFailedDialogPreview") + f.suffix, [error = f.error](Scene&) {
      Preview([error] { SaveFailedDialogManager::ShowDialog(error(), error()); });
    });
  }
  scenes.Register("ReviewViewPreview", [](Scene&) { Preview([] { ReviewView::Show(nullptr); }); });
  scenes.Register("LeaderboardPreview", [](Scene&) { Preview([] { GameCenterManager::ShowLeaderboardUI(); }); });
}

}  // namespace wobu
