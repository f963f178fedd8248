#pragma once
#include "engine/object/Template.h"

namespace wobu {

class BackgroundManager;
class Camera;
class Canvas;
class CameraPivot;
class GameObject;
class Girl;
class PetPivot;
class ScoreManager;
class WobuManager;

// The playing field every mode stands on: the camera rig with the stage's backdrop, the table
// with its block, the tower's spawner, the girl with her pet's carrier and the score manager
// with its lines and effects. The classic, gravity and mission screens build it the same way
// and add their own controller and UI around it.
struct RunWorld {
  Camera* camera = nullptr;
  CameraPivot* pivot = nullptr;
  BackgroundManager* stage = nullptr;
  WobuManager* wobuManager = nullptr;
  Girl* girl = nullptr;
  PetPivot* petPivot = nullptr;
  ScoreManager* score = nullptr;
  // Parent of the score lines and the world-space effects.
  GameObject* world = nullptr;
  // The score line's look as drawn and the holder of the best-score line, until
  // KeepLinesClearOf fits both to the screen's top bar.
  Template scoreLineLook;
  GameObject* highLineHolder = nullptr;

  // Builds it in the scene being built, with the spawner's seams connected.
  static RunWorld Build();

  // The lines scroll down with the tower and come out from under a top bar `barHeight`
  // reference units tall on `canvas`, never across it. Until this is called the score
  // manager makes plain lines.
  void KeepLinesClearOf(Canvas* canvas, float barHeight);
};

}  // namespace wobu
