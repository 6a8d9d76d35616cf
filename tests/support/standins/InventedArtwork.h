// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Icons and screenshots of the invented apps, drawn on request: each app has its own colour and initial, so
// a screen that mixes up two apps' pictures shows it.

#include "tests/support/standins/InventedApp.h"

#include <QByteArray>
#include <QColor>
#include <QSize>

namespace tavlin::standins {

QByteArray iconPng(const InventedApp& app, QSize size);
// `number` counts from 1.
QByteArray screenshotPng(const InventedApp& app, int number, QSize size);
// A picture of one colour all over, for a test that tells pictures apart by their colour or size.
QByteArray solidPng(QSize size, QColor colour);

} // namespace tavlin::standins
