#pragma once

#include <QIcon>
#include <QPixmap>

namespace kvr {

// The pictures of the installation registry, drawn by the program itself when first asked for.
struct RegistryImages
{
    QPixmap customer;  // beside the customer's name, 32 x 32
    QPixmap telephone; // beside the remote-management telephone, 32 x 32
    QPixmap password;  // beside the remote-management password, 32 x 32
    QIcon window;      // the window's own icon
};

const RegistryImages& registryImages();

} // namespace kvr
