/*
 * Replaces the handlers of SIGINT and SIGTERM with one that only stores the signal number, for the
 * play to poll, and puts the earlier ones back when the watch ends.
 */
#include "app/interrupt.h"

#include <csignal>

namespace app {

namespace {

volatile std::sig_atomic_t caught = 0;
// One process-wide slot per signal, so watches must not overlap: a second one would save the first
// one's handler here.
struct sigaction before_int, before_term;

extern "C" void note_signal(int signal) { caught = signal; }

}  // namespace

InterruptWatch::InterruptWatch() {
    caught = 0;
    struct sigaction noted {};
    noted.sa_handler = note_signal;
    sigemptyset(&noted.sa_mask);
    noted.sa_flags = SA_RESETHAND;  // the next one of the kind is obeyed
    sigaction(SIGINT, &noted, &before_int);
    sigaction(SIGTERM, &noted, &before_term);
}

InterruptWatch::~InterruptWatch() {
    sigaction(SIGINT, &before_int, nullptr);
    sigaction(SIGTERM, &before_term, nullptr);
}

int caught_signal() { return caught; }

const char* signal_name(int signal) {
    switch (signal) {
        case SIGINT: return "SIGINT";
        case SIGTERM: return "SIGTERM";
        default: return "a signal";
    }
}

}  // namespace app
