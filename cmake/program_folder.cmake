# Files the program reads from its own folder, copied beside the executable
# so that build/bin is a complete program folder.
configure_file(${PROJECT_SOURCE_DIR}/data/Icons/mnx.ico
               ${CMAKE_BINARY_DIR}/bin/Icons/mnx.ico COPYONLY)
# The desktop entry a program run from here writes shows this picture.
configure_file(${PROJECT_SOURCE_DIR}/packaging/icons/mensurix-256.png
               ${CMAKE_BINARY_DIR}/bin/Icons/mnx.png COPYONLY)
