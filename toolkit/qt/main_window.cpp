#include "toolkit/qt/main_window.h"

#include <QAction>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>

#include "window/layout.h"

namespace plumetta {

CourtView::CourtView(QWidget* parent)
    : QWidget(parent), shown_(layout::kCourtWidth, layout::kCourtHeight, QImage::Format_RGB32) {
    shown_.fill(QColor::fromRgb(layout::kCourtBackColour));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void CourtView::present(PixelSurface& surface) {
    if (shown_.width() != surface.width() || shown_.height() != surface.height()) {
        shown_ = QImage(surface.width(), surface.height(), QImage::Format_RGB32);
        synced_ = false;
    }
    // A pass changes a few small rectangles of the court; only those are
    // copied and painted, not the 400,000 pixels of the whole court.
    QRegion changed;
    const PixelSurface& source = surface;  // reading marks nothing as changed
    auto copy = [&](const PixelRect& r) {
        // Qt expects the top byte of RGB32 at 0xff; the surface keeps it at 0.
        for (int y = r.y0; y < r.y1; ++y) {
            const uint32_t* from = source.data() + static_cast<size_t>(y) * source.width();
            auto* to = reinterpret_cast<uint32_t*>(shown_.scanLine(y));
            for (int x = r.x0; x < r.x1; ++x) to[x] = from[x] | 0xFF000000u;
        }
        changed += QRect(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
    };
    if (!synced_) {
        copy({0, 0, surface.width(), surface.height()});
        synced_ = true;
    } else {
        for (int i = 0; i < surface.dirtyCount(); ++i) copy(surface.dirtyRect(i));
    }
    surface.clearDirty();
    // repaint, not update: the frame must be on the screen before the sleep
    // that follows, and before the erase that comes after it.
    if (!changed.isEmpty()) repaint(changed);
}

void CourtView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (const QRect& r : event->region()) painter.drawImage(r.topLeft(), shown_, r);
}

MainWindow::MainWindow() {
    setWindowTitle(QString::fromUtf8(layout::kCaption));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* play = menuBar()->addMenu(QString::fromUtf8(layout::kMenuPlay));
    auto* knock = menuBar()->addMenu(QString::fromUtf8(layout::kMenuKnock));
    const std::array<std::pair<const char*, QMenu*>, 6> items = {{
        {layout::kPlay0, play}, {layout::kPlay1, play}, {layout::kMenu0, knock},
        {layout::kMenu1, knock}, {layout::kMenu2, knock}, {layout::kMenu3, knock},
    }};
    for (size_t i = 0; i < items.size(); ++i) {
        QAction* action = items[i].second->addAction(QString::fromUtf8(items[i].first));
        const auto id = static_cast<MenuItemId>(i);
        connect(action, &QAction::triggered, this, [this, id] { emit menuClicked(id); });
        items_[i] = action;
    }

    // Children sit at fixed places: resizing the frame moves and scales nothing.
    auto* client = new QWidget(this);
    client->setFocusPolicy(Qt::StrongFocus);
    setCentralWidget(client);
    court_ = new CourtView(client);
    court_->setGeometry(layout::kCourtX, layout::kCourtY, layout::kCourtWidth, layout::kCourtHeight);
    for (const auto& place : layout::kLabels) {
        auto* label = new QLabel(QString::fromUtf8(place.caption), client);
        label->setGeometry(place.x, place.y, place.width, place.height);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        labels_[static_cast<size_t>(place.id)] = label;
    }
    resize(layout::kClientWidth, layout::kClientHeight + menuBar()->sizeHint().height());
    client->setFocus();
}

}  // namespace plumetta
