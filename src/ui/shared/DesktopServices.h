// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// What any screen reaches on the desktop: the link handler, the share menu, the pictures downloaded and
// kept in memory, and the hosts the store's pages are addressed on. The program passes its own; tests
// pass theirs.

namespace tavlin {

class Hosts;
class ImageMemoryCache;
class LinkOpener;

namespace kit {
class ShareService;
} // namespace kit

struct DesktopServices {
    const LinkOpener& links;
    const kit::ShareService& share;
    ImageMemoryCache& images;
    const Hosts& hosts;
};

} // namespace tavlin
