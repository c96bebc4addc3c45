// SPDX-License-Identifier: GPL-3.0-or-later
// The print dialog as a module of its own, loaded the first time the user prints: Qt's
// print support (and with it the desktop's printing system) is not in memory before.
#pragma once

class QPagedPaintDevice;
class QWidget;

// The function the module exports: shows the platform's print dialog for an A4
// landscape page and, when the user accepts, calls paint with the printer.  Returns
// 1 when printed, 0 when cancelled.  With a file (for a test, or a user without
// printers), the printer is that PDF file; without ask, nothing is asked.
using PrintFunction = int (*)(QWidget* parent, void (*paint)(QPagedPaintDevice*, void*),
                              void* context, const char* file, int ask);
inline constexpr const char* kPrintFunctionName = "tagweiserPrint";
