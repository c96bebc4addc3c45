// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/print_module.hpp"

#include <QPrintDialog>
#include <QPrinter>
#include <QtGlobal>

extern "C" Q_DECL_EXPORT int tagweiserPrint(QWidget* parent,
                                            void (*paint)(QPagedPaintDevice*, void*), void* context,
                                            const char* file, int ask) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(QStringLiteral("Tagweiser"));
    if (file != nullptr && *file != '\0') printer.setOutputFileName(QString::fromLocal8Bit(file));
    if (ask != 0) {
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(QStringLiteral("Drucken"));
        if (dialog.exec() != QDialog::Accepted) return 0;
    }
    paint(&printer, context);
    return 1;
}
