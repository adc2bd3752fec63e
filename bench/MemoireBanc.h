#pragma once

// The peak resident memory of a benchmark. Every benchmark prints its whole run's peak when it ends
// (getrusage); a benchmark that times several phases resets the peak before a phase and reads it
// after, so that each phase's figure is its own.
namespace MemoireBanc {

// The peak resident memory of the process since it started, in MiB (getrusage).
double picProcessus();

// Starts a new peak: the kernel forgets the peak so far (Linux's clear_refs); false where it cannot.
bool nouveauPic();

// The peak resident memory since the last nouveauPic() (VmHWM), in MiB; the whole run's otherwise.
double pic();

} // namespace MemoireBanc
