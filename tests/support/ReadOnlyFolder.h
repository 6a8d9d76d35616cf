// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Makes a folder and the files in it read-only for the test, as a user would find them on a locked-down
// or full disk. A process with the privilege to write through file modes (tests run as root in some
// containers) gives it up for the calling thread and the threads it starts meanwhile, so the modes bind it
// as they bind a user; the privilege comes back when the object goes.

#include <QDir>
#include <QFile>
#include <QString>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tavlin::test {

class ReadOnlyFolder {
public:
    // The folder itself stays writable with `filesOnly`: its files may be read, not written.
    enum class Lock { folderAndFiles, filesOnly };

    explicit ReadOnlyFolder(QString path, Lock lock = Lock::folderAndFiles)
        : path_(std::move(path)) {
        for (const QString& name : QDir(path_).entryList(QDir::Files))
            QFile::setPermissions(path_ + u'/' + name, QFileDevice::ReadOwner);
        if (lock == Lock::folderAndFiles)
            QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (capabilities(capget, saved_))
            changeOverride(false);
    }
    ~ReadOnlyFolder() {
        changeOverride(true);
        QFile::setPermissions(path_,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        for (const QString& name : QDir(path_).entryList(QDir::Files))
            QFile::setPermissions(path_ + u'/' + name, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    static constexpr long capget = SYS_capget;
    static constexpr long capset = SYS_capset;
    static constexpr unsigned overrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

    static bool capabilities(long call, __user_cap_data_struct (&data)[2]) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return syscall(call, &header, data) == 0;
    }

    void changeOverride(bool restore) {
        __user_cap_data_struct data[2] = {saved_[0], saved_[1]};
        if (!restore)
            data[0].effective &= ~overrides;
        capabilities(capset, data);
    }

    QString path_;
    __user_cap_data_struct saved_[2]{};
};

} // namespace tavlin::test
