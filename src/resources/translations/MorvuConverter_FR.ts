<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CommSettingDialog</name>
    <message>
        <location filename="../../forms/commsettingdialog.ui" line="+26"/>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>RS485</source>
        <translation>RS485</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Baud:</source>
        <translation>Débit :</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Parity:</source>
        <translation>Parité :</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>None, 8, 1</source>
        <translation>Aucune, 8, 1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Even, 8, 1</source>
        <translation>Paire, 8, 1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Odd, 8, 1</source>
        <translation>Impaire, 8, 1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>None, 8, 2</source>
        <translation>Aucune, 8, 2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Even, 8, 2</source>
        <translation>Paire, 8, 2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Odd, 8, 2</source>
        <translation>Impaire, 8, 2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>ID:</source>
        <translation>ID :</translation>
    </message>
    <message>
        <location line="+38"/>
        <location filename="../../comm/commsettingdialog.cpp" line="+199"/>
        <location line="+43"/>
        <location line="+186"/>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <location filename="../../comm/commsettingdialog.cpp" line="-230"/>
        <location line="+43"/>
        <location line="+232"/>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <location line="-268"/>
        <source>Communication Setting</source>
        <translation>Paramètres de communication</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>CANopen Address Range: 1-127</source>
        <translation>Plage d&apos;adresses CANopen : 1-127</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Modbus Address Range: 0-247</source>
        <translation>Plage d&apos;adresses Modbus : 0-247</translation>
    </message>
    <message>
        <location line="+77"/>
        <location line="+67"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Please enter a valid baud rate!</source>
        <translation>Veuillez saisir un débit valide !</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Parameter Update Confirmation</source>
        <translation>Confirmation de mise à jour des paramètres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parameters have been modified offline.</source>
        <translation>Des paramètres ont été modifiés hors ligne.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to send the offline modified parameters to the device?</source>
        <translation>Voulez-vous envoyer à l&apos;appareil les paramètres modifiés hors ligne ?</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Please select a serial port!</source>
        <translation>Veuillez sélectionner un port série !</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to open serial port!
Error: </source>
        <translation>Impossible d&apos;ouvrir le port série !
Erreur : </translation>
    </message>
    <message>
        <location line="+89"/>
        <location line="+48"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>ControlPanelWidget</name>
    <message>
        <location filename="../../forms/controlpanelwidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Frequency Settings</source>
        <translation>Réglages de fréquence</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Target Frequency</source>
        <translation>Fréquence cible</translation>
    </message>
    <message>
        <location line="+57"/>
        <location line="+76"/>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>Jog Frequency</source>
        <translation>Fréquence à-coups</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Acc/Dec Settings</source>
        <translation>Accélération/décélération</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Acc Time 1</source>
        <translation>Temps d&apos;accél. 1</translation>
    </message>
    <message>
        <location line="+57"/>
        <location line="+76"/>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>Dec Time 1</source>
        <translation>Temps de décél. 1</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Operation Control</source>
        <translation>Commande de marche</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Forward Run</source>
        <translation>Marche avant</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Reverse Run</source>
        <translation>Marche arrière</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Forward Jog</source>
        <translation>À-coups avant</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Reverse Jog</source>
        <translation>À-coups arrière</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Dec to Stop</source>
        <translation>Arrêt sur rampe</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Coast to Stop</source>
        <translation>Arrêt roue libre</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Parameter Init</source>
        <translation>Init. paramètres</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Fault Reset</source>
        <translation>Réarmement défaut</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Terminal Control</source>
        <translation>Commande des bornes</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Function</source>
        <translation>Fonction</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Valid</source>
        <translation>Actif</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>DI1</source>
        <translation>DI1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>DI2</source>
        <translation>DI2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>DI3</source>
        <translation>DI3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>DI4</source>
        <translation>DI4</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>DI5</source>
        <translation>DI5</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>DI6</source>
        <translation>DI6</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Monitoring</source>
        <translation>Surveillance</translation>
    </message>
    <message>
        <location filename="../../drive/controlpanelwidget.cpp" line="+164"/>
        <location line="+184"/>
        <location line="+99"/>
        <source>OFF</source>
        <translation>INACTIF</translation>
    </message>
    <message>
        <location line="-143"/>
        <source>Parameter Initialization</source>
        <translation>Initialisation des paramètres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select initialization method:</source>
        <translation>Veuillez choisir le mode d&apos;initialisation :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full Parameter Initialization</source>
        <translation>Initialisation complète des paramètres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Partial Parameter Initialization</source>
        <translation>Initialisation partielle des paramètres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+99"/>
        <source>ON</source>
        <translation>ACTIF</translation>
    </message>
</context>
<context>
    <name>CurrentValueDelegate</name>
    <message>
        <location filename="../../parameters/currentvaluedelegate.cpp" line="+86"/>
        <source>Connection Warning</source>
        <translation>Avertissement de connexion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device is not connected! Cannot write parameter value to device.</source>
        <translation>L&apos;appareil n&apos;est pas connecté ! Impossible d&apos;écrire la valeur du paramètre dans l&apos;appareil.</translation>
    </message>
</context>
<context>
    <name>DebugWidget</name>
    <message>
        <location filename="../../forms/debugwidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Debug Mode</source>
        <translation>Mode diagnostic</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../comm/debugwidget.cpp" line="+233"/>
        <source>Modbus</source>
        <translation>Modbus</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Func</source>
        <translation>Fonction</translation>
    </message>
    <message>
        <location line="+17"/>
        <location filename="../../comm/debugwidget.cpp" line="-70"/>
        <location line="+76"/>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Addr</source>
        <translation>Adr.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+72"/>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>CRC</source>
        <translation>CRC</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location filename="../../comm/debugwidget.cpp" line="-113"/>
        <location line="+22"/>
        <location line="+4"/>
        <location line="+25"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Please connect to the device first!</source>
        <translation>Veuillez d&apos;abord vous connecter à l&apos;appareil !</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Address must be a valid hexadecimal value with max 4 characters!</source>
        <translation>L&apos;adresse doit être une valeur hexadécimale valide de 4 caractères au plus !</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Data must be a valid hexadecimal value with max 4 characters!</source>
        <translation>Les données doivent être une valeur hexadécimale valide de 4 caractères au plus !</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Custom data must be a valid hexadecimal value!</source>
        <translation>Les données personnalisées doivent être une valeur hexadécimale valide !</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Send -&gt; </source>
        <translation>Envoi -&gt; </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Recv &lt;- </source>
        <translation>Réc. &lt;- </translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Canopen</source>
        <translation>CANopen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Length:</source>
        <translation>Longueur :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data:</source>
        <translation>Données :</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Save Log</source>
        <translation>Enregistrer le journal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Log Files (*.log);;Text Files (*.txt);;All Files (*)</source>
        <translation>Fichiers journaux (*.log);;Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+11"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+11"/>
        <source>Cannot write file %1:
%2</source>
        <translation>Impossible d&apos;écrire le fichier %1 :
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Log saved to %1</source>
        <translation>Journal enregistré dans %1</translation>
    </message>
</context>
<context>
    <name>DemoRibbonWindow</name>
    <message>
        <location filename="../../shell/demoribbonwindow.cpp" line="+44"/>
        <source>Ctrl+F1</source>
        <translation>Ctrl+F1</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Unfold the Ribbon</source>
        <translation>Déplier le ruban</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fold the Ribbon</source>
        <translation>Replier le ruban</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Common Customization</source>
        <translation>Personnalisation générale</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Show Help</source>
        <translation>Afficher l&apos;aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Help for: %1</source>
        <translation>Afficher l&apos;aide pour : %1</translation>
    </message>
</context>
<context>
    <name>GroupCommunication</name>
    <message>
        <location filename="../../shell/groupcommunication.cpp" line="+22"/>
        <location line="+51"/>
        <source>Communication</source>
        <translation>Communication</translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+51"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="-49"/>
        <location line="+30"/>
        <location line="+4"/>
        <location line="+18"/>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+25"/>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
</context>
<context>
    <name>GroupFunction</name>
    <message>
        <location filename="../../shell/groupfunction.cpp" line="+36"/>
        <location line="+114"/>
        <source>Function</source>
        <translation>Fonction</translation>
    </message>
    <message>
        <location line="-107"/>
        <location line="+71"/>
        <location line="+40"/>
        <source>Parameter</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="-110"/>
        <location line="+85"/>
        <location line="+22"/>
        <source>Oscilloscope</source>
        <translation>Oscilloscope</translation>
    </message>
    <message>
        <location line="-106"/>
        <location line="+1"/>
        <location line="+76"/>
        <location line="+30"/>
        <location line="+1"/>
        <source>Scope</source>
        <translation>Scope</translation>
    </message>
    <message>
        <location line="-106"/>
        <location line="+90"/>
        <location line="+18"/>
        <source>Motor Tuning</source>
        <translation>Autoréglage moteur</translation>
    </message>
    <message>
        <location line="-107"/>
        <location line="+96"/>
        <location line="+12"/>
        <source>Fault Manage</source>
        <translation>Gestion des défauts</translation>
    </message>
</context>
<context>
    <name>GroupHelp</name>
    <message>
        <location filename="../../shell/grouphelp.cpp" line="+23"/>
        <location line="+43"/>
        <source>Help Document</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+43"/>
        <source>Open help document</source>
        <translation>Ouvrir la documentation</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+43"/>
        <source>Assistant</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+43"/>
        <source>Open AI assistant</source>
        <translation>Ouvrir l&apos;assistant IA</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+43"/>
        <source>Third Part Liscence</source>
        <translation>Licences tierces</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+42"/>
        <source>Open Third Part Liscence</source>
        <translation>Ouvrir les licences tierces</translation>
    </message>
</context>
<context>
    <name>GroupSystem</name>
    <message>
        <location filename="../../shell/groupsystem.cpp" line="+19"/>
        <location line="+19"/>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <location line="-18"/>
        <location line="+19"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Switch Language</source>
        <translation>Changer de langue</translation>
    </message>
</context>
<context>
    <name>GroupVersion</name>
    <message>
        <location filename="../../shell/groupversion.cpp" line="+23"/>
        <location line="+41"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="-40"/>
        <location line="+41"/>
        <source>Show version information</source>
        <translation>Afficher les informations de version</translation>
    </message>
    <message>
        <location line="-40"/>
        <location line="+33"/>
        <location line="+8"/>
        <source>Check Update</source>
        <translation>Rechercher une mise à jour</translation>
    </message>
    <message>
        <location line="-40"/>
        <location line="+41"/>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>There are currently no updates available.</source>
        <translation>Aucune mise à jour n&apos;est disponible pour le moment.</translation>
    </message>
</context>
<context>
    <name>GroupView</name>
    <message>
        <location filename="../../shell/groupview.cpp" line="+22"/>
        <location line="+58"/>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+57"/>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <location line="-55"/>
        <location line="+32"/>
        <location line="+24"/>
        <source>Mdi Mode</source>
        <translation>Mode MDI</translation>
    </message>
    <message>
        <location line="-54"/>
        <location line="+32"/>
        <location line="+23"/>
        <source>Tab Mode</source>
        <translation>Mode onglets</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+53"/>
        <source>Tile Window</source>
        <translation>Mosaïque</translation>
    </message>
</context>
<context>
    <name>GroupWebSite</name>
    <message>
        <location filename="../../shell/groupwebsite.cpp" line="+19"/>
        <location line="+1"/>
        <location line="+13"/>
        <location line="+1"/>
        <source>Morvu</source>
        <translation>Morvu</translation>
    </message>
</context>
<context>
    <name>LogWidget</name>
    <message>
        <location filename="../../forms/logwidget.ui" line="+14"/>
        <location filename="../../comm/logwidget.cpp" line="+40"/>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <location line="+64"/>
        <location filename="../../comm/logwidget.cpp" line="+1"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../../comm/logwidget.cpp" line="+1"/>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../forms/mainwindow.ui" line="+14"/>
        <source>MainWindow</source>
        <translation>Fenêtre principale</translation>
    </message>
    <message>
        <location line="+86"/>
        <location filename="../../shell/mainwindow.cpp" line="+248"/>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <location line="+127"/>
        <location filename="../../shell/mainwindow.cpp" line="+2"/>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../../shell/mainwindow.cpp" line="+1"/>
        <source>Control Panel</source>
        <translation>Panneau de commande</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../shell/mainwindow.cpp" line="+1"/>
        <source>Debug</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <location filename="../../shell/mainwindow.cpp" line="-184"/>
        <source>Output Frequency</source>
        <translation>Fréquence de sortie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bus Voltage</source>
        <translation>Tension du bus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output Current</source>
        <translation>Courant de sortie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output Voltage</source>
        <translation>Tension de sortie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output Torque</source>
        <translation>Couple de sortie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Temperature</source>
        <translation>Température variateur</translation>
    </message>
    <message>
        <location line="+87"/>
        <location line="+85"/>
        <source>MVDriver</source>
        <translation>MVDriver</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Press Esc to exit fullscreen.</source>
        <translation>Appuyez sur Échap pour quitter le plein écran.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+474"/>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <location line="-466"/>
        <location line="+50"/>
        <source>Exit Full Screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <location line="-49"/>
        <location line="+56"/>
        <location line="+475"/>
        <source>Enter Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <location line="-225"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detach</source>
        <translation>Détacher</translation>
    </message>
    <message>
        <location line="+160"/>
        <location line="+124"/>
        <location line="+49"/>
        <source>Current fault: No fault</source>
        <translation>Défaut actuel : aucun défaut</translation>
    </message>
    <message>
        <location line="-167"/>
        <location line="+171"/>
        <source>Click to reset fault</source>
        <translation>Cliquez pour réarmer le défaut</translation>
    </message>
    <message>
        <location line="-84"/>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not Connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Current fault: Invalid fault code</source>
        <translation>Défaut actuel : code de défaut non valide</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+5"/>
        <source>Current fault</source>
        <translation>Défaut actuel</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Device is not connected!</source>
        <translation>L&apos;appareil n&apos;est pas connecté !</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fault reset command sent</source>
        <translation>Commande de réarmement envoyée</translation>
    </message>
</context>
<context>
    <name>MonitorTableView</name>
    <message>
        <location filename="../../parameters/monitortableview.cpp" line="+72"/>
        <source>Func Code</source>
        <translation>Code de fonction</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Current Value</source>
        <translation>Valeur actuelle</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+21"/>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+20"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+162"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select a row to delete.</source>
        <translation>Veuillez sélectionner une ligne à supprimer.</translation>
    </message>
</context>
<context>
    <name>PageConverter</name>
    <message>
        <location filename="../../shell/pageconverter.cpp" line="+18"/>
        <location line="+8"/>
        <source>Converter</source>
        <translation>Variateur</translation>
    </message>
</context>
<context>
    <name>PageGeneral</name>
    <message>
        <location filename="../../shell/pagegeneral.cpp" line="+18"/>
        <location line="+8"/>
        <source>General</source>
        <translation>Général</translation>
    </message>
</context>
<context>
    <name>PageHelp</name>
    <message>
        <location filename="../../shell/pagehelp.cpp" line="+20"/>
        <location line="+2"/>
        <location line="+7"/>
        <location line="+4"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+11"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+11"/>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
</context>
<context>
    <name>ParameterWidget</name>
    <message>
        <location filename="../../forms/parameterwidget.ui" line="+7"/>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Parameter List</source>
        <translation>Liste des paramètres</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>MV100</source>
        <translation>MV100</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MV200</source>
        <translation>MV200</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Import parameters</source>
        <translation>Importer des paramètres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export parameters</source>
        <translation>Exporter les paramètres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Compare parameters</source>
        <translation>Comparer les paramètres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Search parameters</source>
        <translation>Rechercher des paramètres</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../parameters/parameterwidget.cpp" line="+677"/>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Permission settings</source>
        <translation>Droits d&apos;accès</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../parameters/parameterwidget.cpp" line="+6"/>
        <source>Permission</source>
        <translation>Droits</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Write all function codes</source>
        <translation>Écrire tous les codes de fonction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write All</source>
        <translation>Tout écrire</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Write to EEPROM</source>
        <translation>Écrire en EEPROM</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Microsoft YaHei UI&apos;; font-size:11pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; line-height:150%;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:600; color:#000000; background-color:#ffeb3b;&quot;&gt;Note:&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; When the highest bit of the communication address in binary is &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#d32f2f;&quot;&gt;1&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;, the communication only writes to the inverter&apos;s RAM and is &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#d32f2f;&quot;&gt;not retained&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; after power loss. When the highest bit of the communication address in binary is &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#2e7d32;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;, the communication writes to the EEPROM and is &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#2e7d32;&quot;&gt;retained&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; after power loss.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; line-height:150%;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;Taking &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#6200ea;&quot;&gt;F01.10&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; as an example, if the communication address &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Consolas&apos;,&apos;monospace&apos;; color:#3949ab; background-color:#f0f0f0;&quot;&gt;0x810A&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; is used, the data will &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#d32f2f;&quot;&gt;not be retained&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; after power loss, whereas using &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Consolas&apos;,&apos;monospace&apos;; color:#3949ab; background-color:#f0f0f0;&quot;&gt;0x010A&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; will ensure the data is &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#2e7d32;&quot;&gt;stored permanently&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Microsoft YaHei UI&apos;; font-size:11pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; line-height:150%;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:600; color:#000000; background-color:#ffeb3b;&quot;&gt;Remarque :&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; Lorsque le bit de poids fort de l&apos;adresse de communication vaut &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#d32f2f;&quot;&gt;1&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;, l&apos;écriture ne se fait que dans la RAM du variateur et la valeur n&apos;est &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#d32f2f;&quot;&gt;pas conservée&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; après une coupure d&apos;alimentation. Lorsque le bit de poids fort de l&apos;adresse de communication vaut &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#2e7d32;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;, l&apos;écriture se fait dans l&apos;EEPROM et la valeur est &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#2e7d32;&quot;&gt;conservée&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; après une coupure d&apos;alimentation.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; line-height:150%;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;Prenons l&apos;exemple de &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#6200ea;&quot;&gt;F01.10&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; : avec l&apos;adresse de communication &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Consolas&apos;,&apos;monospace&apos;; color:#3949ab; background-color:#f0f0f0;&quot;&gt;0x810A&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;, la donnée ne sera &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#d32f2f;&quot;&gt;pas conservée&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; après une coupure d&apos;alimentation, tandis qu&apos;avec &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Consolas&apos;,&apos;monospace&apos;; color:#3949ab; background-color:#f0f0f0;&quot;&gt;0x010A&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; la donnée sera &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#2e7d32;&quot;&gt;enregistrée durablement&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Function Code Comment</source>
        <translation>Commentaire du code de fonction</translation>
    </message>
    <message>
        <location filename="../../parameters/parameterwidget.cpp" line="-410"/>
        <location line="+7"/>
        <location line="+53"/>
        <location line="+8"/>
        <location line="+543"/>
        <location line="+281"/>
        <location line="+375"/>
        <location line="+108"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location line="-1374"/>
        <source>Parameters directory not found: %1</source>
        <translation>Dossier des paramètres introuvable : %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Root Property.ini file not found or invalid: %1</source>
        <translation>Fichier Property.ini racine introuvable ou non valide : %1</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Property.ini file not found in directory: %1</source>
        <translation>Fichier Property.ini introuvable dans le dossier : %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Name key is empty in file: %1</source>
        <translation>La clé Name est vide dans le fichier : %1</translation>
    </message>
    <message>
        <location line="+236"/>
        <source>Func Code</source>
        <translation>Code de fonction</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Current Value</source>
        <translation>Valeur actuelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Default Value</source>
        <translation>Valeur par défaut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min Value</source>
        <translation>Valeur min.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Max Value</source>
        <translation>Valeur max.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adjustable Properties</source>
        <translation>Modifiabilité</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Display Base</source>
        <translation>Base d&apos;affichage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modbus Address</source>
        <translation>Adresse Modbus</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+102"/>
        <source>The function codes that are selected and modified later will be stored in the EEprom</source>
        <translation>Les codes de fonction sélectionnés puis modifiés seront enregistrés dans l&apos;EEPROM</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Search parameters function will be implemented.</source>
        <translation>La recherche de paramètres sera disponible ultérieurement.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Permission settings function will be implemented.</source>
        <translation>Les droits d&apos;accès seront disponibles ultérieurement.</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Unknown Parameter</source>
        <translation>Paramètre inconnu</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Address %1 not found in Database.</source>
        <translation>Adresse %1 introuvable dans la base de données.</translation>
    </message>
    <message>
        <location line="+280"/>
        <source>Device is not connected!</source>
        <translation>L&apos;appareil n&apos;est pas connecté !</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Confirm Write</source>
        <translation>Confirmer l&apos;écriture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to write all parameters to the device?
This operation cannot be undone.</source>
        <translation>Voulez-vous vraiment écrire tous les paramètres dans l&apos;appareil ?
Cette opération est irréversible.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Write Complete</source>
        <translation>Écriture terminée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Successfully written %1 parameters to the device.</source>
        <translation>%1 paramètres ont été écrits dans l&apos;appareil.</translation>
    </message>
    <message>
        <location line="+181"/>
        <source>Export Parameters</source>
        <translation>Exporter les paramètres</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+168"/>
        <source>CSV Files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <location line="-103"/>
        <location line="+80"/>
        <location line="+32"/>
        <location line="+12"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="-124"/>
        <source>Failed to create export file!</source>
        <translation>Impossible de créer le fichier d&apos;exportation !</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Failed to write export file!</source>
        <translation>Impossible d&apos;écrire le fichier d&apos;exportation !</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Exported %1 of %2 parameters: the other values could not be read from the device.</source>
        <translation>%1 paramètres sur %2 exportés : les autres valeurs n&apos;ont pas pu être lues dans l&apos;appareil.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Import Parameters</source>
        <translation>Importer des paramètres</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Failed to open import file!</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;importation !</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Invalid CSV file format!</source>
        <translation>Format de fichier CSV non valide !</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Connection Active</source>
        <translation>Connexion active</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device is connected. Do you want to disconnect before importing?

Select &apos;Yes&apos; to disconnect and open parameter viewing.
Select &apos;No&apos; to stay connected and import parameters into the device.
Select &apos;Cancel&apos; to abort import.</source>
        <translation>L&apos;appareil est connecté. Voulez-vous vous déconnecter avant l&apos;importation ?

Choisissez « Oui » pour vous déconnecter et consulter les paramètres.
Choisissez « Non » pour rester connecté et importer les paramètres dans l&apos;appareil.
Choisissez « Annuler » pour abandonner l&apos;importation.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>%1 parameters of the file were not written to the device: their values could not be converted or come from a failed read.</source>
        <translation>%1 paramètres du fichier n&apos;ont pas été écrits dans l&apos;appareil : leurs valeurs n&apos;ont pas pu être converties ou proviennent d&apos;une lecture échouée.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../shell/detachedwindow.cpp" line="+91"/>
        <source>Reattach</source>
        <translation>Rattacher</translation>
    </message>
</context>
<context>
    <name>RibbonBar</name>
    <message>
        <location filename="../../platform/ribbon/ribbonbar.cpp" line="+381"/>
        <source>Collapse the Ribbon</source>
        <translation>Réduire le ruban</translation>
    </message>
</context>
<context>
    <name>RibbonQuickAccessBar</name>
    <message>
        <location filename="../../platform/ribbon/ribbonquickaccessbar.cpp" line="+46"/>
        <location line="+90"/>
        <source>Customize Quick Access Toolbar</source>
        <translation>Personnaliser la barre d&apos;outils Accès rapide</translation>
    </message>
</context>
<context>
    <name>RibbonSearchBar</name>
    <message>
        <location filename="../../platform/ribbon/ribbonsearchbar.cpp" line="+136"/>
        <source>Get help on &quot;%1&quot;</source>
        <translation>Obtenir de l&apos;aide sur « %1 »</translation>
    </message>
</context>
<context>
    <name>SelectAddrDialog</name>
    <message>
        <location filename="../../forms/selectaddrdialog.ui" line="+14"/>
        <location filename="../../parameters/selectaddrdialog.cpp" line="+458"/>
        <source>Select Func Code</source>
        <translation>Choisir les codes de fonction</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../../parameters/selectaddrdialog.cpp" line="-356"/>
        <location line="+357"/>
        <source>Func Code</source>
        <translation>Code de fonction</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../../parameters/selectaddrdialog.cpp" line="+1"/>
        <source>Selected Func Code</source>
        <translation>Codes de fonction choisis</translation>
    </message>
    <message>
        <location line="+40"/>
        <location filename="../../parameters/selectaddrdialog.cpp" line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../parameters/selectaddrdialog.cpp" line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../parameters/selectaddrdialog.cpp" line="-360"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D00 directory not found: %1</source>
        <translation>Dossier D00 introuvable : %1</translation>
    </message>
    <message>
        <location line="+267"/>
        <source>Save Changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The selected addresses have been modified. Do you want to save the changes?</source>
        <translation>Les adresses choisies ont été modifiées. Voulez-vous enregistrer les modifications ?</translation>
    </message>
</context>
<context>
    <name>SwitchLanguageDialog</name>
    <message>
        <location filename="../../forms/switchlanguagedialog.ui" line="+26"/>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>VersionDialog</name>
    <message>
        <location filename="../../forms/versiondialog.ui" line="+14"/>
        <location filename="../../update/versiondialog.cpp" line="+19"/>
        <source>Version Information</source>
        <translation>Informations de version</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Current Version:</source>
        <translation>Version actuelle :</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Release Date:</source>
        <translation>Date de publication :</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
