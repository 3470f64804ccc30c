// The browser has no worker threads for the game: the jobs of every ThreadPool wait in one queue
// and run on the main thread between frames, a few milliseconds' worth per frame.
//
//   RunCooperativeJobs   runs queued jobs until `budgetSeconds` have passed (always at least one);
//                        returns whether any job still waits
//   CooperativeJobsWaiting whether any job waits (the frame loop then keeps running)
#pragma once

namespace zs::platform::pool {

bool RunCooperativeJobs(double budgetSeconds);
bool CooperativeJobsWaiting();

}  // namespace zs::platform::pool
