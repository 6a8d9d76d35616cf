#pragma once

#include <QMainWindow>

namespace tavlin {

class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
};

} // namespace tavlin
