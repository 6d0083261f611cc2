/*
 * Keeps the live splash screen reachable through _instance from creation until End clears it.
 * Creation decides whether this is the first load; on_first_frame then ends at once or leaves
 * on_frame to fill the bar. Both paths finish in End.
 */
#include "monetisation/SplashScreenManager.h"

#include "platform/scene/engine.h"
#include "platform/scene/object.h"

void SplashScreenManager::FillImmediately() {
    if (SplashScreenManager* splash = _instance.get().get()) {
        splash->_fillImmediately = true;
        return;
    }
    plat::Engine::current().log().error("Splash Screen Instance was not found");
}

void SplashScreenManager::SplashScreenEndedExample() { engine().log().info("Splash Screen Ended"); }

void SplashScreenManager::on_create() {
    _instance = plat::Ref<SplashScreenManager>(this);
    // Only the first scene load of the process comes this early.
    _firstTimeLoad = StartLoading(isLoading);
}

void SplashScreenManager::on_first_frame() {
    if (!_firstTimeLoad) {
        End();
        return;
    }
    object().set_as_last_sibling();
}

void SplashScreenManager::on_frame() {
    // The flag test keeps a frame that arrives after End from ending the screen twice.
    if (isLoading && FillStep(static_cast<float>(engine().time().delta()))) End();
}

void SplashScreenManager::End() {
    // Cleared before the event is raised, so listeners already see loading as over.
    isLoading = false;
    _instance = plat::Ref<SplashScreenManager>();
    if (_firstTimeLoad || invokeSplashScreenEndedOnSceneLoad) onSplashScreenEnded();
    engine().destroy(object());
}

void SplashScreenManager::describe(plat::Methods& m) {
    m.method("SplashScreenEndedExample", &SplashScreenManager::SplashScreenEndedExample);
}
