#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"

int main(int argc, char** argv) {
    // The saved progress lives in the data folder ("--data-folder <path>" or
    // the user's data folder); closing writes what is still pending.
    eng::DataFolder::ApplyCommandLine(argc, argv);
    eng::PlayerPrefs::OpenDefault();
    eng::Log::Info("Veltra: no scenes are registered yet.");
    eng::PlayerPrefs::Close();
    return 0;
}
