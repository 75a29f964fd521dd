# The core: standard C++ only. Listed in dependency order; a module may use those above it.
kolvfe_core_module(common)
kolvfe_core_module(settings kolvfe_common)
kolvfe_core_module(emulator kolvfe_common kolvfe_settings)
kolvfe_core_module(input kolvfe_common kolvfe_emulator)
kolvfe_core_module(catalogue kolvfe_common kolvfe_settings kolvfe_emulator)
kolvfe_core_module(config kolvfe_common kolvfe_settings kolvfe_emulator kolvfe_input)
kolvfe_core_module(launch kolvfe_common kolvfe_emulator kolvfe_catalogue kolvfe_config)
kolvfe_core_module(startup kolvfe_common kolvfe_settings kolvfe_emulator kolvfe_catalogue
                   kolvfe_config kolvfe_launch)
kolvfe_core_module(slideshow kolvfe_common kolvfe_catalogue)
kolvfe_core_module(bezel kolvfe_common kolvfe_settings)
kolvfe_core_module(wine kolvfe_common kolvfe_settings kolvfe_emulator kolvfe_catalogue kolvfe_config
                   kolvfe_launch)

add_library(kolvfe_core INTERFACE)
target_link_libraries(kolvfe_core INTERFACE kolvfe_common kolvfe_settings kolvfe_emulator
                      kolvfe_input kolvfe_catalogue kolvfe_config kolvfe_launch
                      kolvfe_startup kolvfe_slideshow kolvfe_bezel kolvfe_wine)

