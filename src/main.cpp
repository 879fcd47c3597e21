/*
 * Runs StartGame in the engine's window loop and returns its result.
 */
#include "app/StartGame.h"
#include "engine/system/WindowLoop.h"

int main(int argc, char** argv) {
    return Engine::RunInWindow(argc, argv, "Novaquill", StartGame);
}
