#include "app/CConfigureDlg.h"

#include <QAction>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>

#include "app/ConfigureGeometry.h"
#include "app/Logging.h"
#include "app/Prompter.h"
#include "profiles/ProfileStore.h"
#include "session/ActiveProfile.h"
#include "session/Session.h"
#include "ui/CTransparentListBox.h"
#include "ui/DarkStyle.h"
#include "ui/Palette.h"
#include "ui/Picture.h"
#include "ui/StandIns.h"
#include "ui/TextFit.h"
#include "ui/UserTextQt.h"

namespace korvex {

namespace {

// The length is passed along because a string_view need not end in a zero byte.
QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QColor qc(palette::Colour c) {
    return QColor(c.r, c.g, c.b);
}

// The profile operations the manager asks for: each is one session call, so
// the window gets the session's guards and keymap.bin follows a loaded
// profile; the session's change notice re-renders the main window.
class SessionProfiles final : public ProfileOperations {
public:
    // Only a reference is kept, so the session must outlive this object; each call asks the
    // session afresh and nothing is cached here.
    explicit SessionProfiles(Session& session) : m_session(session) {}

    ProfileListing profileList() override {
        ProfileListing listing;
        const ProfileStore& store = m_session.profiles();
        listing.profiles = store.profiles();
        listing.note = store.listNote();
        return listing;
    }
    std::filesystem::path profileFolder() const override { return m_session.files().profiles; }
    std::filesystem::path profileFile(const std::string& name) const override {
        const ProfileStore& store = m_session.profiles();
        const auto i = store.find(name);
        return i ? store.pathOf(*i) : std::filesystem::path();
    }
    ProfileResult newProfile() override { return m_session.newProfile(); }
    ProfileResult copyProfile(const std::string& name) override {
        return listed(name, [&] { return m_session.copyProfile(name); });
    }
    ProfileResult saveProfile(const std::string& name,
                              const std::optional<std::filesystem::path>& exportTo) override {
        // The save dialog asked before a file was replaced.
        return listed(name, [&] { return m_session.saveProfile(name, exportTo, true); });
    }
    ProfilePreview previewLoad(const std::string& name,
                               const std::optional<std::filesystem::path>& file) override {
        return m_session.previewProfile(name, file);
    }
    ProfileResult loadProfile(const std::string& name) override {
        return listed(name, [&] { return m_session.loadProfile(name); });
    }
    ProfileResult importProfile(const std::filesystem::path& file, const std::string& name) override {
        return m_session.importProfile(file, name);
    }
    ProfileResult renameProfile(const std::string& name, const std::string& newName) override {
        return listed(name, [&] { return m_session.renameProfile(name, newName); });
    }
    ProfileResult deleteProfile(const std::string& name) override {
        return listed(name, [&] { return m_session.deleteProfile(name); });
    }
    bool holdsUnkeptEdits() override { return m_session.holdsUnkeptEdits(); }
    std::string keepsEditsIn() override {
        const std::string& active = m_session.activeProfile().name();
        return m_session.profiles().find(active) ? active : std::string();
    }
    ProfileResult keepEdits() override { return m_session.keepUnkeptEdits(); }

private:
    // A name the list showed may have gone from the folder meanwhile.
    template <class Operation>
    ProfileResult listed(const std::string& name, Operation operation) {
        // Turns a vanished name into an ordinary failed result with a message, so the session
        // operation is not started. Calls without an existing profile to look up, such as
        // newProfile() and importProfile(), do not pass through here.
        if (!m_session.profiles().find(name))
            return {false, "The profile \"" + name + "\" is no longer in the profile folder.", {}, name};
        return operation();
    }

    Session& m_session;
};

}  // namespace

CConfigureDlg::CConfigureDlg(Session& session, QString imageFolder, QString exportFolder, Prompter& prompter,
                             QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_session(session),
      m_operations(std::make_unique<SessionProfiles>(session)),
      m_model(*m_operations, exportFolder.toStdString()),
      m_images(std::move(imageFolder)),
      m_prompter(prompter) {
    setObjectName(QStringLiteral("CConfigureDlg"));
    setWindowTitle(trText("ProfileManager", kProfileCaption));
    setModal(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (!m_images.endsWith(QLatin1Char('/'))) m_images += QLatin1Char('/');

    m_list = new CTransparentListBox(this);
    m_list->setObjectName(QStringLiteral("profileList"));
    m_list->setSorted(true);
    m_list->setContextMenuPolicy(Qt::PreventContextMenu);
    m_list->viewport()->installEventFilter(this);
    connect(m_list, &CTransparentListBox::itemSelectionChanged, this, [this] {
        const int row = m_list->selectedIndex();
        m_model.select(row < 0 ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(row)));
    });
    connect(m_list, &CTransparentListBox::editStarted, this, [this] {
        const int row = m_list->selectedIndex();
        if (row >= 0) m_model.beginRename(static_cast<std::size_t>(row));
    });
    connect(m_list, &CTransparentListBox::itemEdited, this, &CConfigureDlg::onItemEdited);

    m_menu = new QMenu(QStringLiteral("profile"), this);
    m_menu->setObjectName(QStringLiteral("profileMenu"));
    applyDarkMenu(m_menu);
    for (const ProfileMenuItem& item : kProfileMenu) {
        if (item.separatorBefore) m_menu->addSeparator();
        QAction* a = m_menu->addAction(trText("ProfileManager", item.text));
        a->setData(static_cast<int>(item.command));
        connect(a, &QAction::triggered, this, [this, command = item.command] { runCommand(command); });
    }
    makeStandIns();
    // The mark follows a profile given to the keyboard from elsewhere while the
    // window is open (the tray, korvexctl, D-Bus, the profile key) and an edit.
    QPointer<CConfigureDlg> self(this);
    m_session.subscribe([self](ChangeSet) {
        if (self && self->isVisible()) self->showActiveMark();
    });
}

void CConfigureDlg::makeStandIns() {
    // Tab: the list, New, Delete, the close button; each drawn button acts on Space or Enter.
    m_standIns = new StandIns(this, [this](int id) { press(static_cast<ProfileRegion>(id)); });
    connect(m_standIns, &StandIns::ringChanged, this, qOverload<>(&QWidget::update));
    auto add = [this](ProfileRegion region, const QString& name) {
        const Rect r = configure::areaOf(region);
        return m_standIns->add(static_cast<int>(region), name, QAccessible::Button,
                               QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)));
    };
    m_list->setAccessibleName(tr("Profiles"));
    m_list->setFocusPolicy(Qt::StrongFocus);
    m_list->installEventFilter(this);
    m_standIns->watch(m_list);
    QWidget* chain[] = {m_list, add(ProfileRegion::New, trText("ProfileManager", configure::kLabels[1].text)),
                        add(ProfileRegion::Delete, trText("ProfileManager", configure::kLabels[2].text)),
                        add(ProfileRegion::Close, tr("Close"))};
    for (std::size_t i = 1; i < std::size(chain); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void CConfigureDlg::openMenu(QPoint at) {
    m_list->endEdit(true);
    // Without a profile only New means anything.
    const bool any = m_list->count() > 0;
    for (QAction* a : m_menu->actions())
        if (a->data().isValid() && a->data().toInt() != kNewCommand) a->setEnabled(any);
    m_menu->popup(at);
}

CConfigureDlg::~CConfigureDlg() {
    // The list outlives this part of the window; an edit it still has must
    // not reach the model and its operations, which go first.
    m_list->disconnect(this);
    m_list->endEdit(false);
}

// Each added entry gets a separator of its own above it. The connection has this window as its
// context, so run is not called once the window is gone.
void CConfigureDlg::addMenuItem(const QString& text, std::function<void()> run) {
    m_menu->addSeparator();
    QAction* a = m_menu->addAction(text);
    connect(a, &QAction::triggered, this, std::move(run));
}

// Returns the result of exec(): the model's Close action calls accept(), which gives
// QDialog::Accepted.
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
    // One pixel up and left of the main window where the window system lets
    // a program place its windows (X11); on Wayland the compositor puts this
    // transient dialog over its parent.
    move(mainWindow.left() - 1, mainWindow.top() - 1);

    const Rect r = configure::kListRect;
    m_list->setGeometry(r.left, r.top, r.width(), r.height());
    m_list->Configure(15, QStringLiteral("Arial"), QColor(255, 255, 255), QColor(0, 255, 255), true,
                      Qt::black, 2);
    m_list->setMode(CTransparentListBox::ProfileMode);
    m_list->setRowHeight(configure::kListRowHeight);
    m_list->setTextIndent(configure::kListTextIndent);
    m_model.open();
    showModel();
    // Every opening starts on the list, not where the last one was closed.
    m_list->setFocus(Qt::OtherFocusReason);
}

QImage CConfigureDlg::renderFrame() {
    QImage img(size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; filling it gives anything the window leaves unpainted a
    // known colour.
    img.fill(Qt::black);
    render(&img);
    return img;
}

// ---------------------------------------------------------------- model

void CConfigureDlg::showModel() {
    m_list->endEdit(false);
    {
        // The list shows the model's selection; it is not the user choosing one.
        const QSignalBlocker quiet(m_list);
        m_list->clear();
        for (const ProfileEntry& e : m_model.profiles()) m_list->AddString(qs(e.name));
        m_list->setSelectedIndex(m_model.selection() ? static_cast<int>(*m_model.selection()) : -1);
    }
    showActiveMark();
    // The note is painted by the window and not by the list, so the window needs repainting as
    // well.
    update();
}

void CConfigureDlg::showActiveMark() {
    // The profile the keyboard was last given.
    m_list->setCheckedText(qs(m_session.activeProfile().name()),
                           m_session.activeProfileEdited() ? QStringLiteral("edited") : QString());
    m_list->viewport()->update();
}

void CConfigureDlg::perform(ProfileViewAction action) {
    using Kind = ProfileViewAction::Kind;
    for (;;) {
        showModel();
        const QString caption = qs(action.caption);
        const QString text = qs(action.text);
        switch (action.kind) {
            case Kind::Nothing:
                return;
            case Kind::Close:
                accept();
                return;
            case Kind::Inform:
                m_prompter.inform(this, caption, text);
                return;
            case Kind::Warn:
                qCDebug(lcFiles).noquote() << text;  // the box says it
                m_prompter.warn(this, caption, text);
                return;
            case Kind::AskOkCancel:
                action = m_model.answerOkCancel(m_prompter.askOkCancel(this, caption, text));
                break;
            case Kind::AskSaveDiscard: {
                using Choice = ProfileManagerModel::KeepChoice;
                const Prompter::KeepChoice c = m_prompter.askSaveDiscard(this, caption, text);
                action = m_model.answerSaveDiscard(c == Prompter::KeepChoice::Save      ? Choice::Save
                                                   : c == Prompter::KeepChoice::Discard ? Choice::Discard
                                                                                        : Choice::Cancel);
                break;
            }
            case Kind::ChooseSaveFile:
            case Kind::ChooseOpenFile: {
                const std::optional<QString> file =
                    action.kind == Kind::ChooseSaveFile
                        ? m_prompter.chooseSaveFile(this, caption, qs(action.folder), qs(action.fileName),
                                                    qs(action.filter))
                        : m_prompter.chooseOpenFile(this, caption, qs(action.folder), qs(action.fileName),
                                                    qs(action.filter));
                action =
                    m_model.answerFile(file ? std::optional<std::string>(file->toStdString()) : std::nullopt);
                break;
            }
        }
    }
}

void CConfigureDlg::press(ProfileRegion region) {
    perform(m_model.press(region));
}

void CConfigureDlg::runCommand(ProfileCommand command) {
    perform(m_model.run(command));
}

// The text is read from the row the edit ended on, which can differ from where it began in a
// sorted list. showModel() then refills the list from the model, so a name the model did not take
// disappears again.
void CConfigureDlg::onItemEdited(int, int newIndex) {
    perform(m_model.finishRename(m_list->text(newIndex).toStdString()));
}

// ---------------------------------------------------------------- painting and input

void CConfigureDlg::paintEvent(QPaintEvent*) {
    QImage frame;
    RenderWindowFrame(*this, frame, qc(palette::WindowBottom), [this](QPainter& p) {
        for (const configure::Placement& pl : configure::kPlacements)
            DrawPicture(p, m_images, qs(pl.picture.file), pl.at.x, pl.at.y);
        for (const Label& l : configure::kLabels)
            DrawFittedText(p, trText("ProfileManager", l.text), roomOf(l));
        m_standIns->paintRing(p);

        const QString note = qs(m_model.note());
        if (!note.isEmpty()) {
            const Rect r = configure::kNoteRect;
            DrawFittedText(p, note,
                           {QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)), 14,
                            Qt::AlignHCenter | Qt::AlignBottom, true},
                           qc(palette::TextDim));
        }
    });
    ShowWindowFrame(*this, frame);
}

// Buttons act on release and only for the left button; hitTest() gives nothing for a point outside
// the regions. press() may show message boxes and returns only when they are done.
void CConfigureDlg::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        const QPoint at = e->position().toPoint();
        if (const std::optional<ProfileRegion> region = configure::hitTest(at.x(), at.y())) {
            press(*region);
            // A closed window takes no further part in the release.
            if (*region == ProfileRegion::Close) return;
        }
    }
    QDialog::mouseReleaseEvent(e);
}

bool CConfigureDlg::eventFilter(QObject* watched, QEvent* e) {
    // A right-button press anywhere over the list opens the menu, also below
    // the last name; the selection stays as it was, and the commands act on it.
    if (watched == m_list->viewport() && e->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(e);
        if (me->button() == Qt::RightButton) openMenu(me->globalPosition().toPoint());
    }
    // From the keyboard: the Menu key (or Shift+F10) opens the menu at the
    // selected name, F2 renames it, Delete deletes it.
    if (watched == m_list && isMenuKey(e) && !m_list->editing()) {
        if (e->type() == QEvent::KeyPress) {
            const int row = m_list->selectedIndex();
            const QRect at = row >= 0 ? m_list->rowRect(row) : QRect(0, 0, m_list->width(), 0);
            openMenu(m_list->viewport()->mapToGlobal(at.center()));
        }
        return true;
    }
    if (watched == m_list && e->type() == QEvent::KeyPress && !m_list->editing()) {
        auto* ke = static_cast<QKeyEvent*>(e);
        const int row = m_list->selectedIndex();
        const QRect at = row >= 0 ? m_list->rowRect(row) : QRect(0, 0, m_list->width(), 0);
        if (ke->key() == Qt::Key_F2 && row >= 0) {
            m_list->startEdit(at.center());
            return true;
        }
        if (ke->key() == Qt::Key_Delete) {
            press(ProfileRegion::Delete);
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

}  // namespace korvex
