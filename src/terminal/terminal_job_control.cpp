#include "terminal/terminal_job_control.h"

#include <unistd.h>

namespace numbra {

bool ProcessCanBeStopped() {
  // The group of a session's leader is orphaned: its only way out of the
  // session is the leader's parent, which is outside it. Any other group was
  // put there by a shell with job control, or belongs to one that has it.
  return getpgrp() != getsid(0);
}

}  // namespace numbra
