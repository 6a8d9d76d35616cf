#pragma once
// Icons and screenshots of the invented apps, drawn on request: each app has its own colour and initial, so
// a screen that mixes up two apps' pictures shows it.

#include "tests/support/standins/InventedApp.h"

#include <QByteArray>
#include <QSize>

namespace tavlin::standins {

QByteArray iconPng(const InventedApp& app, QSize size);
// `number` counts from 1.
QByteArray screenshotPng(const InventedApp& app, int number, QSize size);

} // namespace tavlin::standins
