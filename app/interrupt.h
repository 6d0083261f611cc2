#pragma once
// Ctrl-C (SIGINT) and SIGTERM while the game plays headless. The handler only
// notes the signal; the play ends the frame it is in, saves what leaving the app
// saves, prints what it has and exits 128 + the signal (130, 143). A second
// signal of the same kind ends the process at once, as if none were caught.
namespace app {

class InterruptWatch {
public:
    InterruptWatch();   // from here on the two signals are noted, not obeyed
    ~InterruptWatch();  // and from here on obeyed again
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;
};

// The signal noted since the watch began; 0 when none came.
int caught_signal();

// "SIGINT", "SIGTERM".
const char* signal_name(int signal);

}  // namespace app
