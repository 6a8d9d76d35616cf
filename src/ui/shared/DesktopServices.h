#pragma once
// What any screen reaches on the desktop: the link handler, the share menu and the pictures downloaded
// and kept in memory. The program passes its own; tests pass theirs.

namespace tavlin {

class ImageMemoryCache;
class LinkOpener;

namespace kit {
class ShareService;
} // namespace kit

struct DesktopServices {
    const LinkOpener& links;
    const kit::ShareService& share;
    ImageMemoryCache& images;
};

} // namespace tavlin
