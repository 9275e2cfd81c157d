#include "app/CConfigureDlg.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "app/ConfigureGeometry.h"
#include "app/Logging.h"
#include "app/Prompter.h"
#include "session/Session.h"
#include "ui/CTransparentListBox.h"
#include "ui/DarkStyle.h"
#include "ui/Palette.h"
#include "ui/Picture.h"

namespace korvex {

namespace {

QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

const QString kCaption = QStringLiteral("Profile");
const QString kAppTitle = QStringLiteral("Korvex");
const QString kFilter = QStringLiteral("bin Files(*.bin)");

// Notes drawn in the empty lower part of the list area, where no entry can
// ever be: the list holds at most six names.
const QRect kNoteRect(configure::kListRect.left + 10, configure::kListRect.bottom - 74,
                      configure::kListRect.width() - 20, 70);

QColor qc(palette::Colour c) {
    return QColor(c.r, c.g, c.b);
}

}  // namespace

CConfigureDlg::CConfigureDlg(Session& session, std::filesystem::path profileFolder, QString imageFolder,
                             QString exportFolder, Prompter& prompter, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_session(session),
      m_store(std::move(profileFolder)),
      m_images(std::move(imageFolder)),
      m_exportFolder(std::move(exportFolder)),
      m_prompter(prompter) {
    setObjectName(QStringLiteral("CConfigureDlg"));
    setWindowTitle(kCaption);
    setModal(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (!m_images.endsWith(QLatin1Char('/'))) m_images += QLatin1Char('/');

    m_list = new CTransparentListBox(this);
    m_list->setObjectName(QStringLiteral("profileList"));
    m_list->setSorted(true);
    m_list->setContextMenuPolicy(Qt::PreventContextMenu);
    m_list->viewport()->installEventFilter(this);
    connect(m_list, &CTransparentListBox::itemEdited, this, &CConfigureDlg::onItemEdited);

    m_menu = new QMenu(QStringLiteral("profile"), this);
    m_menu->setObjectName(QStringLiteral("profileMenu"));
    applyDarkMenu(m_menu);
    const struct {
        int id;
        const char* text;
        void (CConfigureDlg::*run)();
    } items[] = {
        {kNewCommand, "New", &CConfigureDlg::onNew},          {kCopyCommand, "Copy", &CConfigureDlg::onCopy},
        {kSaveCommand, "Save", &CConfigureDlg::onSave},       {kLoadCommand, "Load", &CConfigureDlg::onLoad},
        {kDeleteCommand, "Delete", &CConfigureDlg::onDelete},
    };
    for (const auto& item : items) {
        if (item.id == kDeleteCommand) m_menu->addSeparator();
        QAction* a = m_menu->addAction(QString::fromLatin1(item.text));
        a->setData(item.id);
        connect(a, &QAction::triggered, this, item.run);
    }
}

CConfigureDlg::~CConfigureDlg() {
    // The list outlives this part of the window; an edit it still has must
    // not reach the store, which goes first.
    m_list->disconnect(this);
    m_list->endEdit(false);
}

int CConfigureDlg::runModal(const QRect& mainWindow) {
    initDialog(mainWindow);
    return exec();
}

void CConfigureDlg::initDialog(const QRect& mainWindow) {
    const QImage background = LoadPicture(m_images + qs(configure::kBackground.picture.file));
    m_pictureSize = background.size();
    if (background.isNull()) {
        // A window of no size could not even be closed; keep the layout's size
        // and say whose fault the empty window is.
        qCWarning(lcUi).noquote() << m_images + qs(configure::kBackground.picture.file)
                                  << "could not be read; the profile window is drawn without it";
        m_pictureSize = QSize(configure::kWidth, configure::kHeight);
    }
    setFixedSize(m_pictureSize);
    move(mainWindow.left() - 1, mainWindow.top() - 1);

    const PixelRect r = configure::kListRect;
    m_list->setGeometry(r.left, r.top, r.width(), r.height());
    m_list->Configure(15, QStringLiteral("Arial"), QColor(255, 255, 255), QColor(0, 255, 255), true,
                      Qt::black, 2);
    m_list->setMode(CTransparentListBox::ProfileMode);
    m_list->setRowHeight(configure::kListRowHeight);
    m_list->setTextIndent(configure::kListTextIndent);
    refresh();
}

QImage CConfigureDlg::renderFrame() {
    QImage img(size(), QImage::Format_ARGB32);
    img.fill(Qt::black);
    render(&img);
    return img;
}

// ---------------------------------------------------------------- list

void CConfigureDlg::refresh(const std::string& select) {
    if (const ProfileResult r = m_store.Refresh(); !r.ok) qCWarning(lcFiles).noquote() << qs(r.line());
    m_list->endEdit(false);
    m_list->clear();
    for (const ProfileEntry& e : m_store.profiles()) m_list->AddString(qs(e.name));
    if (const auto i = select.empty() ? std::nullopt : m_store.find(select))
        m_list->setSelectedIndex(static_cast<int>(*i));
    update();
}

QString CConfigureDlg::selectedName() const {
    return m_list->text(m_list->selectedIndex());
}

void CConfigureDlg::inform(const QString& text, const QString& caption) {
    m_prompter.inform(this, caption, text);
}

bool CConfigureDlg::report(const ProfileResult& r, const QString& caption) {
    if (r.ok) return true;
    qCWarning(lcFiles).noquote() << qs(r.line());
    m_prompter.warn(this, caption, qs(r.line()));
    return false;
}

// ---------------------------------------------------------------- commands

void CConfigureDlg::onNew() {
    if (m_list->count() >= static_cast<int>(kMaxProfiles)) {
        inform(qs(profile_messages::kSixProfiles), kCaption);
        return;
    }
    // A new profile keeps what the keyboard is set to now, never an empty state.
    const ProfileResult r = m_store.CreateProfile(m_session.working(), m_session.state().workingTable);
    report(r, kCaption);
    refresh(r.ok ? r.name : std::string());
}

void CConfigureDlg::onCopy() {
    const int sel = m_list->selectedIndex();
    if (sel < 0) {
        inform(QStringLiteral("Please select a profile to copy\n"), kCaption);
        return;
    }
    if (m_list->count() >= static_cast<int>(kMaxProfiles)) return;
    const ProfileResult r = m_store.CopyProfile(static_cast<std::size_t>(sel));
    report(r, kCaption);
    refresh(r.ok ? r.name : selectedName().toStdString());
}

void CConfigureDlg::onSave() {
    const int sel = m_list->selectedIndex();
    if (sel < 0) {
        inform(QStringLiteral("Please select a profile to Save\n"), kCaption);
        return;
    }
    const std::string name = selectedName().toStdString();
    // The chooser offers a copy of the profile elsewhere; the profile itself
    // takes the current state either way.
    const std::optional<QString> exportFile =
        m_prompter.chooseSaveFile(this, QStringLiteral("Save"), m_exportFolder,
                                  selectedName() + QString::fromLatin1(kProfileExtension), kFilter);
    std::optional<std::filesystem::path> exportPath;
    if (exportFile) exportPath = std::filesystem::path(exportFile->toStdString());
    report(m_store.SaveProfile(static_cast<std::size_t>(sel), m_session.working(),
                               m_session.state().workingTable, exportPath),
           kCaption);
    refresh(name);
}

void CConfigureDlg::onLoad() {
    const int sel = m_list->selectedIndex();
    if (sel < 0) {
        inform(QStringLiteral("Please select a profile to Open\n"), kCaption);
        return;
    }
    const std::size_t index = static_cast<std::size_t>(sel);
    const std::string name = m_store.profiles()[index].name;
    const std::filesystem::path own = m_store.pathOf(index);
    // Opens on the selected profile, so confirming loads it; another file is
    // imported into the working state and kept as this profile.
    const std::optional<QString> chosen =
        m_prompter.chooseOpenFile(this, QStringLiteral("Load"), qs(m_store.folder().string()),
                                  qs(m_store.profiles()[index].fileName), kFilter);
    if (!chosen) return;
    const std::filesystem::path file(chosen->toStdString());
    std::error_code ec;
    std::optional<std::filesystem::path> importPath;
    if (!std::filesystem::equivalent(file, own, ec)) importPath = file;

    // The session loads it into the working state and keeps it in keymap.bin.
    report(importPath ? m_session.loadProfileFrom(name, *importPath) : m_session.loadProfile(name), kCaption);
    refresh(name);
}

void CConfigureDlg::onDelete() {
    if (m_list->count() == 1) {
        inform(qs(profile_messages::kKeepOne), kCaption);
        return;
    }
    const int sel = m_list->selectedIndex();
    if (sel < 0) {
        inform(QStringLiteral("Please select a profile to delete\n"), kCaption);
        return;
    }
    if (!m_prompter.askOkCancel(this, kCaption, QStringLiteral("Delete current profile ?"))) {
        refresh();
        return;
    }
    report(m_store.DeleteProfile(static_cast<std::size_t>(sel)), kCaption);
    refresh();
}

void CConfigureDlg::onItemEdited(int oldIndex, int newIndex) {
    const std::string newName = m_list->text(newIndex).toStdString();
    if (oldIndex < 0 || static_cast<std::size_t>(oldIndex) >= m_store.profiles().size()) {
        refresh();
        return;
    }
    const std::string oldName = m_store.profiles()[static_cast<std::size_t>(oldIndex)].name;
    const ProfileResult r = m_store.RenameProfile(static_cast<std::size_t>(oldIndex), newName);
    // A refused name shows the old one again; the long-standing "Fail" goes
    // under the program's title, the other reasons under the window's.
    report(r, r.message == profile_messages::kRenameFailed ? kAppTitle : kCaption);
    refresh(r.ok ? r.name : oldName);
}

// ---------------------------------------------------------------- painting and input

void CConfigureDlg::paintEvent(QPaintEvent*) {
    QImage frame;
    RenderWindowFrame(*this, frame, qc(palette::WindowBottom), [this](QPainter& p) {
        for (const configure::Placement& pl : configure::kPlacements)
            DrawPicture(p, m_images, qs(pl.picture.file), pl.at.x, pl.at.y);
        for (const configure::Label& l : configure::kLabels)
            DrawLabel(p, qs(l.text), l.at.x, l.at.y, l.height);

        QString note = QStringLiteral("Double-click a name to rename it.\nRight-click the list for more.");
        if (m_list->count() == 0)
            note = QStringLiteral("No profiles yet. Click New to keep the current settings as a profile.");
        if (!m_store.listNote().empty()) note = qs(m_store.listNote());
        if (!note.isEmpty()) {
            QFont f(QStringLiteral("Arial"));
            f.setPixelSize(12);
            p.setFont(f);
            p.setPen(qc(palette::TextDim));
            p.drawText(kNoteRect, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, note);
        }
    });
    ShowWindowFrame(*this, frame);
}

void CConfigureDlg::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        const QPoint at = e->position().toPoint();
        switch (configure::hitTest(at.x(), at.y())) {
            case configure::hit::Close:
                accept();
                return;
            case configure::hit::New:
                onNew();
                break;
            case configure::hit::Delete:
                onDelete();
                break;
            default:
                break;
        }
    }
    QDialog::mouseReleaseEvent(e);
}

bool CConfigureDlg::eventFilter(QObject* watched, QEvent* e) {
    // A right-button press anywhere over the list opens the menu, also below
    // the last name; the selection stays as it was, and the commands act on it.
    if (watched == m_list->viewport() && e->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(e);
        if (me->button() == Qt::RightButton) {
            m_list->endEdit(true);
            m_menu->popup(me->globalPosition().toPoint());
        }
    }
    return QDialog::eventFilter(watched, e);
}

}  // namespace korvex
