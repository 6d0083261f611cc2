/*
 * Keeps its object across scene reloads and offers the reload of scene 0 under a method name.
 */
#include "framework/GameManager.h"

void GameManager::AwakeBehaviour() {
    object().set_parent(nullptr, true);
    engine().keep_across_reloads(object());
}

void GameManager::LoadLevel() { engine().load_scene(0); }

void GameManager::describe(plat::Methods& m) { m.method("LoadLevel", &GameManager::LoadLevel); }
