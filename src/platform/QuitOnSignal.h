// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once

namespace tavlin {

// Turns SIGTERM, SIGINT and SIGHUP into an orderly quit of the event loop, so that caches are flushed.
void quitOnTerminationSignals();

} // namespace tavlin
