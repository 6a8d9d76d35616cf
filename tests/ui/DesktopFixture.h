// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The desktop a screen under test is handed: the addresses it asks to open are recorded instead of
// opened, copies are saved by a file writer of the test's own, pictures come over a client of its own into
// a memory cache that goes with the test (app icons also into the test home's icon folder), and store
// pages are addressed on the public hosts.

#include "graphics/images/AppIconCache.h"
#include "graphics/images/ImageMemoryCache.h"
#include "platform/FileWriter.h"
#include "platform/Hosts.h"
#include "platform/HttpClient.h"
#include "platform/LinkOpener.h"
#include "platform/StorageStatus.h"
#include "ui/kit/ShareService.h"
#include "ui/shared/DesktopServices.h"

#include <QUrl>
#include <vector>

namespace tavlin::test {

struct TestDesktop {
    std::vector<QUrl> opened;
    LinkOpener links{[this](const QUrl& url) {
        opened.push_back(url);
        return true;
    }};
    StorageStatus storage;
    FileWriter files{storage};
    kit::ShareService share{links, files};
    HttpClient http;
    AppIconCache icons{AppIconCache::defaultFolder(), files};
    ImageMemoryCache images{http, icons};
    const Hosts hosts; // the public services, never reached here

    DesktopServices services() { return {links, share, images, hosts}; }
};

} // namespace tavlin::test
