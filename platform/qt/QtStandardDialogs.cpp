/*
 * Runs Qt's file, folder and colour dialogs from the layer's requests and answers true only when
 * the dialog was accepted. The file and folder dialogs share CCheckedFileDialog, which passes the
 * chosen path to the request's accept callback; that callback is how the path leaves, as nothing
 * is read from the dialog after exec. The colour dialog writes its result into the request
 * instead.
 */
#include "platform/qt/QtStandardDialogs.h"

#include "platform/qt/FontMapping.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include <functional>

namespace {

// Closes only on a choice the layer took; a folder typed as the name is opened instead.
class CCheckedFileDialog : public QFileDialog {
public:
    explicit CCheckedFileDialog(std::function<bool(const std::string&)> accept) : m_accept(std::move(accept)) {}

    // With nothing selected the dialog stays open, and of several selected files only the first is
    // looked at. In Directory mode a folder is the choice itself, so it goes to the callback
    // rather than being opened.
    void accept() override
    {
        const QStringList files = selectedFiles();
        if (files.isEmpty())
            return;
        const QString& path = files.front();
        // A folder named as a file opens, as the dialog does by itself.
        if (fileMode() != QFileDialog::Directory && QFileInfo(path).isDir()) {
            QFileDialog::accept();
            return;
        }
        // A refusal keeps the dialog open for another try. After a yes, QFileDialog::accept still
        // applies its own checks for the file mode.
        if (m_accept(path.toStdString()))
            QFileDialog::accept();
    }

private:
    std::function<bool(const std::string&)> m_accept;
};

} // namespace

QString QtNameFilters(const std::vector<TFileDialogFilter>& filters)
{
    QStringList named;
    for (const TFileDialogFilter& filter : filters) {
        QStringList patterns;
        for (const QString& pattern : ToQString(filter.patterns).split(';', Qt::SkipEmptyParts))
            patterns << (pattern.trimmed() == "*.*" ? QString("*") : pattern.trimmed());
        named << ToQString(filter.name).trimmed() + " (" + patterns.join(' ') + ")";
    }
    return named.join(";;");
}

bool ExecQtFileDialog(const TFileDialogRequest& request)
{
    CCheckedFileDialog dialog(request.accept);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Qt does not ask about replacing an existing file, which leaves that decision to the accept
    // callback.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setWindowTitle(ToQString(request.title));
    dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!request.filters.empty()) {
        dialog.setNameFilter(QtNameFilters(request.filters));
        const QStringList names = dialog.nameFilters();
        // The index counts from 0; one outside the list leaves Qt's initial filter selected.
        if (request.filterIndex >= 0 && request.filterIndex < names.size())
            dialog.selectNameFilter(names[request.filterIndex]);
    }
    if (!request.folder.empty())
        dialog.setDirectory(QString::fromStdString(request.folder));
    // Comes after setDirectory so that a bare name is looked up in the requested folder.
    if (!request.name.empty())
        dialog.selectFile(QString::fromStdString(request.name));
    return dialog.exec() == QDialog::Accepted;
}

bool ExecQtFolderDialog(const TFolderDialogRequest& request)
{
    CCheckedFileDialog dialog(request.accept);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // ShowDirsOnly works only together with this mode.
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setWindowTitle(ToQString(request.title));
    if (!request.folder.empty())
        dialog.setDirectory(QString::fromStdString(request.folder));
    return dialog.exec() == QDialog::Accepted;
}

bool ExecQtColorDialog(TColorDialogRequest& request)
{
    QColorDialog dialog(QColor(GetRValue(request.color), GetGValue(request.color), GetBValue(request.color)));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QColor chosen = dialog.selectedColor();
    // COLORREF has no alpha, so only red, green and blue are taken over; on cancel the old colour
    // stays.
    request.color = RGB(static_cast<BYTE>(chosen.red()), static_cast<BYTE>(chosen.green()), static_cast<BYTE>(chosen.blue()));
    return true;
}
