#include "engine/core/Log.h"

int main(int argc, char** argv) {
    eng::Log::Info("Veltra: no scenes are registered yet.");
    return 0;
}
