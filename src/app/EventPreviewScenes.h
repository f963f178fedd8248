#pragma once

namespace wobu {

class SceneManager;

// The events' screens and panels in a chosen state, for screenshots. Each writes the state it
// shows into the data folder's stores (use a folder of its own), then opens:
//   SkinActivityPreview<Event><State>  the skin event's screen; Event: Castle, Beach, Christmas;
//                                      State: Start (score under way), Claim (both rewards ready,
//                                      the pet event running beside it), Got (the dress claimed,
//                                      its "You got it!" view)
//   PetActivityPreview<State>          the pet event's screen; State: Start (no video yet),
//                                      Three (three of five), Claim (five), Got (the pet hatched)
//   SkinActivityPanelPreview, ForenoticePanelPreview, PetActivityPanelPreview
//                                      the pop-up panels over the title screen
//   EventButtonSkinPreview, EventButtonPetPreview
//                                      the title screen with the skin event's button (the skin
//                                      event alone), with the pet event's (both running), on its
//                                      second visit in the process
void RegisterEventPreviewScenes(SceneManager& scenes);

// The Castle event over with its rewards missed (one of its dress's videos watched in the
// collection) and the Beach event running: for the collection's previews of event rows.
void PreparePastSkinEvent();

}  // namespace wobu
