#pragma once
// The Qt window of the game: a titled frame with a menu bar, the court and
// the four labels at their fixed places. It only shows; the game decides.
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <array>

#include "toolkit/pixel_surface.h"
#include "toolkit/toolkit.h"

class QAction;

namespace plumetta {

// The court on screen: shows the frame that the last refresh handed over.
class CourtView : public QWidget {
    Q_OBJECT
public:
    explicit CourtView(QWidget* parent);
    // Copies what changed of the retained bitmap since the last call and
    // paints it at once; the surface's changed region starts afresh.
    void present(PixelSurface& surface);
    const QImage& shown() const { return shown_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage shown_;
    bool synced_ = false;  // shown_ held the whole surface at the last present
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow();

    CourtView* court() const { return court_; }
    QLabel* label(LabelId id) const { return labels_[static_cast<size_t>(id)]; }
    QAction* item(MenuItemId id) const { return items_[static_cast<size_t>(id)]; }
    QWidget* clientArea() const { return centralWidget(); }

signals:
    void menuClicked(plumetta::MenuItemId id);

private:
    CourtView* court_ = nullptr;
    std::array<QLabel*, 4> labels_{};
    std::array<QAction*, 6> items_{};
};

}  // namespace plumetta
